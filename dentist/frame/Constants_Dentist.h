#pragma once

#include <optional>
#include <string>

#include "kit/RunState.h"
#include "services/GameplayAds.h"

// Seconds a released dentist tool takes back to its place, under the app's table name.
namespace MyConstants {
inline const float moveBackSpeed = 0.2f;
inline const float moveBackSpeedMain = 0.2f;
}  // namespace MyConstants

namespace dentist {

// The dentist level being played, 1 to 8; the selection screen writes it, both level scenes read it.
class Constants_Dentist {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int GP_NO = 1;
    };
    inline static int& GP_NO = kit::RunState::of<RunValues>().GP_NO;
};

// The dentist's saved level keys. Level 2 opens through a key with the digit 1; level 1 is always open and
// level 8 opens nothing.
namespace MyConstants_Dentist {
inline const std::string LEVEL_2_UNLOCK = "level_1_unlock_Dentist";
inline const std::string LEVEL_3_UNLOCK = "level_3_unlock_Dentist";
inline const std::string LEVEL_4_UNLOCK = "level_4_unlock_Dentist";
inline const std::string LEVEL_5_UNLOCK = "level_5_unlock_Dentist";
inline const std::string LEVEL_6_UNLOCK = "level_6_unlock_Dentist";
inline const std::string LEVEL_7_UNLOCK = "level_7_unlock_Dentist";
inline const std::string LEVEL_8_UNLOCK = "level_8_unlock_Dentist";

// The key that opens `level` (2 to 8); none for any other number.
std::optional<std::string> unlock_key(int level);
}  // namespace MyConstants_Dentist

// The skills bar's target at a level end: 6 for level 6, else the furthest level opened (`opening`, the key
// this level end writes, counts as set), else the scene's value.
int doctor_skill(int scene_value, const std::string& opening = {});

// "LevelProgression_Dentist" with one parameter ("Started" or "Completed") valued "Level<GP_NO>".
void log_level_event(const char* parameter);

// The banner at the top, placement "Gameplay"; nothing without the facade.
void show_top_banner();
using GameplayAds::hide_banner;
using GameplayAds::show_interstitial;

}  // namespace dentist
