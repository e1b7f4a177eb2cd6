#pragma once

#include <memory>

#include "platform/AdTypes.h"

namespace services {

// Ad-revenue wrapper with no service behind it; its call sites stay so that one can be plugged in.
class Tavrisk_Adjust {
  public:
    inline static std::unique_ptr<Tavrisk_Adjust> _Instance;
    static Tavrisk_Adjust& Instance();

    void trackMaxRevenue(const platform::AdInfo& adInfo);
    void trackAdmobRevenue(const platform::AdValue& adValue);
};

}  // namespace services
