#pragma once

#include <string>

namespace services {

// The emoji of the notification texts, UTF-8.
class EmojiList {
  public:
    inline static const std::string GrinningFace = "\U0001F600";
    inline static const std::string SmilingFace = "\u263A";
    inline static const std::string _maskFace = "\U0001F637";
    inline static const std::string _tempFace = "\U0001F915";
    inline static const std::string _manDoc = "\U0001F468";
    inline static const std::string _womenDoc = "\U0001F469";
    inline static const std::string _pill = "\U0001F48A";
    inline static const std::string _amblunce = "\U0001F691";
    inline static const std::string _injection = "\U0001F489";
    inline static const std::string _blood = "\U0001FA78";
    inline static const std::string _hospital = "\U0001F3E5";
    inline static const std::string _coin = "\U0001FA99";
    inline static const std::string _coinBag = "\U0001F4B0";
    inline static const std::string _gift = "\U0001F381";
};

}  // namespace services
