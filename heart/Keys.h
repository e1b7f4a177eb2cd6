#pragma once

#include <string>

// The heart hospital's key names, under the app's table name.
namespace MyConstants {
// Heart level 2 is opened through a key with the digit 1.
inline const std::string LEVEL_2_UNLOCK = "level_1_unlock";
inline const std::string LEVEL_3_UNLOCK = "level_3_unlock";
inline const std::string LEVEL_4_UNLOCK = "level_4_unlock";
inline const std::string LEVEL_5_UNLOCK = "level_5_unlock";
inline const std::string LEVEL_6_UNLOCK = "level_6_unlock";
inline const std::string LEVEL_7_UNLOCK = "level_7_unlock";
inline const std::string LEVEL_8_UNLOCK = "level_8_unlock";
inline const std::string CHAR_1_UNLOCK = "char_unlock_1";
inline const std::string CHAR_2_UNLOCK = "char_unlock_2";
inline const std::string CHAR_3_UNLOCK = "char_unlock_3";
inline const std::string CHAR_4_UNLOCK = "char_unlock_4";
inline const std::string CHAR_5_UNLOCK = "char_unlock_5";
// The unlock key of character `n` (1 to 5).
inline std::string char_unlock(int n) {
    return "char_unlock_" + std::to_string(n);
}
}  // namespace MyConstants
