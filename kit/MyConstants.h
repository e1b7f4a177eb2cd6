#pragma once

#include <string>

// The app-wide key names. One text names one store entry, whichever table names it; a hospital adds its own
// to this namespace in its keys file (the heart's levels and characters in heart/Keys.h).
namespace MyConstants {
inline const std::string OWN_ADS_PREF = "ownads";
inline const std::string KEY_SOUND = "keysound";
inline const std::string SFX_KEY_SOUND = "SfxKeySound";
inline const std::string KEY_IS_APP_LAUNCHED_FIRST_TIME = "isapplaunchedfirsttime";
inline const std::string SELECTED_CHARACTER = "SelectedCharacter";
inline const std::string RATE_CLICKED = "RateClicked";
inline const std::string MODE_1_UNLOCK = "MODE_1_unlock";
inline const std::string MODE_2_UNLOCK = "MODE_2_unlock";
inline const std::string MODE_3_UNLOCK = "MODE_3_unlock";
inline const std::string MODE_4_UNLOCK = "MODE_4_unlock";
inline const std::string MODE_5_UNLOCK = "MODE_5_unlock";
inline const std::string MODE_6_UNLOCK = "MODE_6_unlock";
inline const std::string MODE_7_UNLOCK = "MODE_7_unlock";
inline const std::string MODE_8_UNLOCK = "MODE_8_unlock";
inline const std::string MODE_9_UNLOCK = "MODE_9_unlock";
inline const std::string TotalCoins = "TotalCoins";
// The picked patient of the screens that show a random one.
inline const std::string RANDOM_CHAR = "RandomChar";
// The hub's path mark of step `n`: 1 once the level before it is done (a hospital's level end writes it).
inline std::string path_level(int n) {
    return "level" + std::to_string(n);
}
}  // namespace MyConstants
