#pragma once

#include <string>

#include "kit/LevelUnlockKeys.h"

// The eye hospital's key names. The sound, first-launch and patient keys are the app-wide entries.
namespace MyConstants_Eye {
inline const std::string KEY_SOUND = "keysound";
inline const std::string SFX_KEY_SOUND = "SfxKeySound";
inline const std::string KEY_IS_APP_LAUNCHED_FIRST_TIME = "isapplaunchedfirsttime";
inline const std::string EYE_INFECTED = "EyeInfected";
inline const std::string SELECTED_CHARACTER = "SelectedCharacter";
// Level 2 is opened by a key with the digit 1; levels 3 to 8 by their own digit.
inline const std::string LEVEL_2_UNLOCK = "level_1_unlock_Eye";
inline const std::string LEVEL_3_UNLOCK = "level_3_unlock_Eye";
inline const std::string LEVEL_4_UNLOCK = "level_4_unlock_Eye";
inline const std::string LEVEL_5_UNLOCK = "level_5_unlock_Eye";
inline const std::string LEVEL_6_UNLOCK = "level_6_unlock_Eye";
inline const std::string LEVEL_7_UNLOCK = "level_7_unlock_Eye";
inline const std::string LEVEL_8_UNLOCK = "level_8_unlock_Eye";
// Named here but read by nothing: a glasses item takes its key from the scene.
inline const std::string GLASSES_10 = "glasses_10";
inline const std::string GLASSES_9 = "glasses_9";
inline const std::string GLASSES_8 = "glasses_8";

// The key that opens `level` (2 to 8); "" for any other level.
inline const std::string& unlock_key(int level) {
    static const std::string none;
    const std::string* key =
        kit::level_unlock_key(level, {&LEVEL_2_UNLOCK, &LEVEL_3_UNLOCK, &LEVEL_4_UNLOCK, &LEVEL_5_UNLOCK,
                                      &LEVEL_6_UNLOCK, &LEVEL_7_UNLOCK, &LEVEL_8_UNLOCK});
    return key ? *key : none;
}
}  // namespace MyConstants_Eye
