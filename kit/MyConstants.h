#pragma once

#include <string>

// The app-wide key names. One text names one store entry, whichever table names it.
class MyConstants {
  public:
    inline static const std::string OWN_ADS_PREF = "ownads";
    inline static const std::string KEY_SOUND = "keysound";
    inline static const std::string SFX_KEY_SOUND = "SfxKeySound";
    inline static const std::string KEY_IS_APP_LAUNCHED_FIRST_TIME = "isapplaunchedfirsttime";
    inline static const std::string SELECTED_CHARACTER = "SelectedCharacter";
    // Heart level 2 is opened through a key with the digit 1.
    inline static const std::string LEVEL_2_UNLOCK = "level_1_unlock";
    inline static const std::string LEVEL_3_UNLOCK = "level_3_unlock";
    inline static const std::string LEVEL_4_UNLOCK = "level_4_unlock";
    inline static const std::string LEVEL_5_UNLOCK = "level_5_unlock";
    inline static const std::string LEVEL_6_UNLOCK = "level_6_unlock";
    inline static const std::string LEVEL_7_UNLOCK = "level_7_unlock";
    inline static const std::string LEVEL_8_UNLOCK = "level_8_unlock";
    inline static const std::string CHAR_1_UNLOCK = "char_unlock_1";
    inline static const std::string CHAR_2_UNLOCK = "char_unlock_2";
    inline static const std::string CHAR_3_UNLOCK = "char_unlock_3";
    inline static const std::string CHAR_4_UNLOCK = "char_unlock_4";
    inline static const std::string CHAR_5_UNLOCK = "char_unlock_5";
    // Seconds a released dentist tool takes back to its place.
    inline static const float moveBackSpeed = 0.2f;
    inline static const float moveBackSpeedMain = 0.2f;
    inline static const std::string RATE_CLICKED = "RateClicked";
    inline static const std::string MODE_1_UNLOCK = "MODE_1_unlock";
    inline static const std::string MODE_2_UNLOCK = "MODE_2_unlock";
    inline static const std::string MODE_3_UNLOCK = "MODE_3_unlock";
    inline static const std::string MODE_4_UNLOCK = "MODE_4_unlock";
    inline static const std::string MODE_5_UNLOCK = "MODE_5_unlock";
    inline static const std::string MODE_6_UNLOCK = "MODE_6_unlock";
    inline static const std::string MODE_7_UNLOCK = "MODE_7_unlock";
    inline static const std::string MODE_8_UNLOCK = "MODE_8_unlock";
    inline static const std::string MODE_9_UNLOCK = "MODE_9_unlock";
    inline static const std::string TotalCoins = "TotalCoins";
};
