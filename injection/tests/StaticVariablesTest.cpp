/*
 * Checks two ways in which the game's static state goes back to known values: an explicit reset,
 * which leaves some values alone, and the creation of a new Sim, which stands for a launch.
 * Statics outlive a single test, so both tests first overwrite them with dirty_everything and then
 * look at what was restored. Where that call stands relative to the Sim decides which of the two
 * is being tested.
 */
#include <gtest/gtest.h>

#include "engine/testing/Sim.h"
#include "game/game_registry.h"
#include "injection/frame/StaticVariables.h"

namespace {

using Injection_Module::StaticVariables;

// The values differ from those expected after a reset or a launch, such as 3 against 1 for
// CharacterSelect, so a variable that was not restored shows up.
void dirty_everything() {
    StaticVariables::beltStretchEnable = true;
    StaticVariables::beltShrinkEnable = true;
    StaticVariables::CottonAlpha = 0.6f;
    StaticVariables::handPress = true;
    StaticVariables::injHandleBool = true;
    StaticVariables::BloodTestBool = true;
    StaticVariables::SyrengeMoveOut = true;
    StaticVariables::VeinHide = true;
    StaticVariables::CharacterSelect = 3;
    StaticVariables::CharacterSelectAsli = 8;
    StaticVariables::cameAfterLevelEnd = true;
    StaticVariables::BloodType = "A+";
    StaticVariables::sceneTypeBool = true;
    StaticVariables::isFinalScreen = true;
    StaticVariables::GameType = 4;
}

TEST(StaticVariables, ResetAllVariablesClearsTheStepFlagsOnly) {
    game::register_all();
    engine::testing::Sim sim;
    // This has to follow the Sim, whose creation would otherwise restore the start values and hide
    // what the reset leaves alone.
    dirty_everything();
    StaticVariables::resetAllVariables();
    EXPECT_FALSE(StaticVariables::beltStretchEnable || StaticVariables::handPress ||
                 StaticVariables::injHandleBool || StaticVariables::BloodTestBool ||
                 StaticVariables::SyrengeMoveOut || StaticVariables::VeinHide);
    EXPECT_EQ(StaticVariables::CottonAlpha, 0.0f);
    // The selection goes back to 1, not to 0.
    EXPECT_EQ(StaticVariables::CharacterSelect, 1);
    // These keep their values.
    EXPECT_TRUE(StaticVariables::beltShrinkEnable);
    EXPECT_TRUE(StaticVariables::sceneTypeBool);
    EXPECT_EQ(StaticVariables::CharacterSelectAsli, 8);
    EXPECT_EQ(StaticVariables::BloodType, "A+");
    EXPECT_EQ(StaticVariables::GameType, 4);
}

TEST(StaticVariables, ANewLaunchStartsFromTheAppStartValues) {
    game::register_all();
    dirty_everything();
    engine::testing::Sim sim;  // a fresh launch
    EXPECT_FALSE(StaticVariables::beltShrinkEnable);
    EXPECT_FALSE(StaticVariables::sceneTypeBool);
    EXPECT_FALSE(StaticVariables::cameAfterLevelEnd);
    EXPECT_FALSE(StaticVariables::isFinalScreen);
    EXPECT_EQ(StaticVariables::CharacterSelect, 1);
    EXPECT_EQ(StaticVariables::CharacterSelectAsli, 0);
    EXPECT_EQ(StaticVariables::BloodType, "");
    EXPECT_EQ(StaticVariables::mode2level, 1);
    EXPECT_EQ(StaticVariables::GameType, 1);
}

}  // namespace
