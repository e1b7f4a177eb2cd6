#pragma once

#include <string>

namespace Injection_Module {

// The injection hospital's key names; the sound keys are the app-wide entries.
class MyConstants {
  public:
    inline static const std::string KEY_SOUND = "keysound";
    inline static const std::string SFX_KEY_SOUND = "SfxKeySound";
    // Here the digit is the level's own number.
    inline static const std::string LEVEL_2_UNLOCK = "Injectionlevel_2_unlock";
    inline static const std::string LEVEL_3_UNLOCK = "Injectionlevel_3_unlock";
    inline static const std::string LEVEL_4_UNLOCK = "Injectionlevel_4_unlock";
    inline static const std::string LEVEL_5_UNLOCK = "Injectionlevel_5_unlock";
    inline static const std::string LEVEL_6_UNLOCK = "Injectionlevel_6_unlock";
    inline static const std::string LEVEL_7_UNLOCK = "Injectionlevel_7_unlock";
    inline static const std::string LEVEL_8_UNLOCK = "Injectionlevel_8_unlock";
};

}  // namespace Injection_Module
