/*
 * Ties the dentist's level number to its saved unlock keys, its skill target and its progress
 * events. The skill and the events read GP_NO, so it must be set before they are called.
 */
#include "dentist/frame/Constants_Dentist.h"

#include "kit/LevelUnlockKeys.h"
#include "kit/MyUtils.h"
#include "platform/Services.h"
#include "services/GameplayAds.h"

namespace dentist {

std::optional<std::string> MyConstants_Dentist::unlock_key(int level) {
    const std::string* key =
        kit::level_unlock_key(level, {&LEVEL_2_UNLOCK, &LEVEL_3_UNLOCK, &LEVEL_4_UNLOCK, &LEVEL_5_UNLOCK,
                                      &LEVEL_6_UNLOCK, &LEVEL_7_UNLOCK, &LEVEL_8_UNLOCK});
    if (!key) return std::nullopt;
    return *key;
}

int doctor_skill(int scene_value, const std::string& opening) {
    if (Constants_Dentist::GP_NO == 6) return 6;
    // The highest key wins: with the keys of levels 2 to 4 set, 6 and 5 fail, 4 matches and the
    // result is 3.
    for (int level = 6; level >= 2; --level) {
        std::string key = *MyConstants_Dentist::unlock_key(level);
        if (key == opening || kit::MyUtils::GetBool(key)) return level - 1;
    }
    return scene_value;
}

void log_level_event(const char* parameter) {
    platform::Services::current().analytics().log_event(
        "LevelProgression_Dentist", {{parameter, "Level" + std::to_string(Constants_Dentist::GP_NO)}});
}

void show_top_banner() {
    GameplayAds::show_banner();
}

}  // namespace dentist
