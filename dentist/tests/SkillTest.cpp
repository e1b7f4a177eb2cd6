/*
 * Checks the skill number worked out from the current level, the stored unlock keys and the key
 * about to be written. No scene is loaded: each case fills the simulation's preferences, sets the
 * static level number and calls the function directly, with 3 standing in as the scene's value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dentist/frame/Constants_Dentist.h"
#include "engine/testing/Sim.h"
#include "game/game_areas.h"
#include "game/game_registry.h"

namespace {

using namespace dentist;

struct SkillCase {
    const char* name;
    int level;
    std::vector<const char*> keys;
    // The key being written as the level ends, passed as an argument and not stored; empty when
    // there is none.
    const char* opening;
    int skill;
};

class DentistSkill : public ::testing::TestWithParam<SkillCase> {
  protected:
    DentistSkill() { game::register_all(); }
    engine::testing::Sim sim{game::sim_options()};
};

// The skills bar's target: level 6 always fills to 6; otherwise the furthest level open, counting the key
// the level end is writing; with none, the scene's value.
TEST_P(DentistSkill, FollowsTheFurthestOpenLevel) {
    const SkillCase& c = GetParam();
    for (const char* k : c.keys)
        sim.prefs().set_int(k, 1);
    Constants_Dentist::GP_NO = c.level;
    EXPECT_EQ(dentist::doctor_skill(3, c.opening), c.skill);
}

// The skill is one less than the furthest open level, up to 5: level_5 opens level 5 and gives 4,
// even though the key being written is level_4. With all open, level 8 still gives 5; only playing
// level 6 gives 6.
INSTANTIATE_TEST_SUITE_P(
    Levels, DentistSkill,
    ::testing::Values(SkillCase{"FirstCheckupCountsItsOwnKey", 1, {}, "level_1_unlock_Dentist", 1},
                      SkillCase{"NoKeyKeepsTheSceneValue", 8, {}, "", 3},
                      SkillCase{"LevelSixIsSix", 6, {}, "level_7_unlock_Dentist", 6},
                      SkillCase{"AllOpenStopsAtFive",
                                8,
                                {"level_1_unlock_Dentist", "level_3_unlock_Dentist", "level_4_unlock_Dentist",
                                 "level_5_unlock_Dentist", "level_6_unlock_Dentist", "level_7_unlock_Dentist",
                                 "level_8_unlock_Dentist"},
                                "",
                                5},
                      SkillCase{"AGapCountsTheFurthest",
                                3,
                                {"level_1_unlock_Dentist", "level_5_unlock_Dentist"},
                                "level_4_unlock_Dentist",
                                4}),
    [](const ::testing::TestParamInfo<SkillCase>& info) { return std::string(info.param.name); });

}  // namespace
