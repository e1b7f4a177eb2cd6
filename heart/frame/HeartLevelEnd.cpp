/*
 * Turns the saved level keys into one number for the skill bar.
 */
#include "heart/frame/HeartLevelEnd.h"

#include "heart/Constans.h"
#include "heart/Keys.h"
#include "kit/MyUtils.h"

namespace heart {

// Tests from the highest level down, so the first key found decides and gaps below don't matter:
// with keys 3 and 5 set the result is 4. Playing level 8 counts as 7 even without its key.
int doctor_skill(int scene_value) {
    if (Constans::GP_NO == 8 || kit::MyUtils::GetBool(MyConstants::LEVEL_8_UNLOCK)) return 7;
    if (kit::MyUtils::GetBool(MyConstants::LEVEL_7_UNLOCK)) return 6;
    if (kit::MyUtils::GetBool(MyConstants::LEVEL_6_UNLOCK)) return 5;
    if (kit::MyUtils::GetBool(MyConstants::LEVEL_5_UNLOCK)) return 4;
    if (kit::MyUtils::GetBool(MyConstants::LEVEL_4_UNLOCK)) return 3;
    if (kit::MyUtils::GetBool(MyConstants::LEVEL_3_UNLOCK)) return 2;
    if (kit::MyUtils::GetBool(MyConstants::LEVEL_2_UNLOCK)) return 1;
    return scene_value;
}

}  // namespace heart
