#pragma once

#include <string>

namespace Injection_Module {

// The injection hospital's key names; the sound keys are the app-wide entries.
namespace MyConstants {
inline const std::string KEY_SOUND = "keysound";
inline const std::string SFX_KEY_SOUND = "SfxKeySound";
// The music's switch of the blood-draw scenes.
inline const std::string MUSIC = "Music";
// The level being played, 1 to 8.
inline const std::string CURRENT_LEVEL = "Current_Inj_Level";
// Here the digit is the level's own number.
inline const std::string LEVEL_2_UNLOCK = "Injectionlevel_2_unlock";
inline const std::string LEVEL_3_UNLOCK = "Injectionlevel_3_unlock";
inline const std::string LEVEL_4_UNLOCK = "Injectionlevel_4_unlock";
inline const std::string LEVEL_5_UNLOCK = "Injectionlevel_5_unlock";
inline const std::string LEVEL_6_UNLOCK = "Injectionlevel_6_unlock";
inline const std::string LEVEL_7_UNLOCK = "Injectionlevel_7_unlock";
inline const std::string LEVEL_8_UNLOCK = "Injectionlevel_8_unlock";
}  // namespace MyConstants

}  // namespace Injection_Module
