#pragma once

// The general hospital's unlock keys. The key that opens level 2 is spelled with a 1, as saved games have it.
namespace MyConstants_Genral {
// The music's off (1) and the settings drawer's direction, kept across scenes.
inline const char* const MUSIC = "Music";
inline const char* const SETTING = "Setting";
inline const char* const LEVEL_2_UNLOCK = "Genrallevel_1_unlock";
inline const char* const LEVEL_3_UNLOCK = "Genrallevel_3_unlock";
inline const char* const LEVEL_4_UNLOCK = "Genrallevel_4_unlock";
inline const char* const LEVEL_5_UNLOCK = "Genrallevel_5_unlock";
inline const char* const LEVEL_6_UNLOCK = "Genrallevel_6_unlock";
inline const char* const LEVEL_7_UNLOCK = "Genrallevel_7_unlock";
inline const char* const LEVEL_8_UNLOCK = "Genrallevel_8_unlock";

// Level k's key (2..8), or nullptr.
inline const char* unlock_key(int level) {
    static const char* const keys[] = {LEVEL_2_UNLOCK, LEVEL_3_UNLOCK, LEVEL_4_UNLOCK, LEVEL_5_UNLOCK,
                                       LEVEL_6_UNLOCK, LEVEL_7_UNLOCK, LEVEL_8_UNLOCK};
    return level >= 2 && level <= 8 ? keys[level - 2] : nullptr;
}
}  // namespace MyConstants_Genral
