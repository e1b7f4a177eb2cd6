#pragma once

#include <string>

// The foot module's unlock keys: a boolean each (1 open); a missing key reads closed. Level 1 has none.
namespace MyConstants_FootSurgery {
// The music's off: 1 is off.
inline const std::string SOUND = "Sound";
inline const std::string LEVEL_2_UNLOCK = "level_2_unlock_Foot";
inline const std::string LEVEL_3_UNLOCK = "level_3_unlock_Foot";
inline const std::string LEVEL_4_UNLOCK = "level_4_unlock_Foot";
inline const std::string LEVEL_5_UNLOCK = "level_5_unlock_Foot";
inline const std::string LEVEL_6_UNLOCK = "level_6_unlock_Foot";
inline const std::string LEVEL_7_UNLOCK = "level_7_unlock_Foot";
inline const std::string LEVEL_8_UNLOCK = "level_8_unlock_Foot";
inline const std::string LEVEL_9_UNLOCK = "level_9_unlock_Foot";
inline const std::string LEVEL_10_UNLOCK = "level_10_unlock_Foot";
inline const std::string LEVEL_11_UNLOCK = "level_11_unlock_Foot";
inline const std::string LEVEL_12_UNLOCK = "level_12_unlock_Foot";

// The key of level 2 to 12; "" for any other level.
inline std::string unlock_key(int level) {
    return level >= 2 && level <= 12 ? "level_" + std::to_string(level) + "_unlock_Foot" : "";
}
// A level's mark: 1 once the level before it is done.
inline std::string surgery_key(int level) {
    return "Surgery" + std::to_string(level);
}
}  // namespace MyConstants_FootSurgery
