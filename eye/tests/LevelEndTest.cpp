#include <optional>
#include <string>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Slider.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/frame/EyeLevelManager.h"
#include "eye/frame/SelectionScreen_Eye.h"
#include "eye/tests/EyeTestSupport.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Gameplay_Selection.h"
#include "services/DateChecker.h"

namespace {

using namespace eye;

using eyetest::Json;

struct Manager {
    const char* type;
    int firstLevel;  // the levels whose end opens the next one
    int lastLevel;
    float doneToHub;    // seconds from Done to the hub's load
    float doneToPanel;  // seconds from Done to the loading panel
    float homeToHub;
    bool doneJumpsAhead;
};

const Manager kManagers[] = {
    {"GamePlayCommonManager", 1, 1, 6.0f, 2.5f, 3.5f, false},
    {"GamePlay1Manager", 2, 2, 3.5f, 0, 3.5f, false},
    {"GamePlay2Manager", 3, 3, 3.5f, 0, 1.5f, false},
    {"GamePlay3Manager", 4, 6, 3.5f, 0, 3.5f, false},
    {"GamePlay4Manager", 7, 7, 3.5f, 0, 3.5f, true},
};

std::string caseName(const ::testing::TestParamInfo<Manager>& info) {
    return info.param.type;
}

class LevelEnd : public eyetest::EyeTest, public ::testing::WithParamInterface<Manager> {
  protected:
    void open(const Json& fields = Json::object(), const Json& frameOverrides = Json::object()) {
        sim.assets().add_scene_text("ModeSelection", R"({"objects": []})");
        Json frame = eyetest::levelFrame(GetParam().type, fields);
        if (!frameOverrides.empty()) frame["overrides"] = frameOverrides;
        bootIntoFixture(eyetest::eyeScene(Json::array({frame})));
        sim.run(2.1);
    }
    eye::EyeLevelManager& manager() { return component<eye::EyeLevelManager>("EyeFrame"); }
    engine::Slider& bar(const char* name) {
        return component<engine::Slider>("EyeFrame/LevelComplete/Panel/" + std::string(name));
    }
    bool buttonsCame() {
        return component<engine::TweenScale>("EyeFrame/LevelComplete/Panel/DoneButton").enabled() &&
               component<engine::TweenScale>("EyeFrame/LevelComplete/Panel/HomeButton").enabled();
    }
    std::optional<double> hubLoadedAt() {
        auto loads = sim.trace().find("scene", "ModeSelection");
        if (loads.empty()) return std::nullopt;
        return loads.front().time;
    }
    int key(const std::string& k) { return engine::Prefs::current().get_int(k); }
};

// The end of level n opens level n + 1 (level 2's key carries the digit 1), only for the manager's own
// levels.
TEST_P(LevelEnd, OpensTheNextLevelOnlyForItsOwnLevels) {
    open();
    const char* keys[] = {"",
                          "",
                          "level_1_unlock_Eye",
                          "level_3_unlock_Eye",
                          "level_4_unlock_Eye",
                          "level_5_unlock_Eye",
                          "level_6_unlock_Eye",
                          "level_7_unlock_Eye",
                          "level_8_unlock_Eye"};
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        for (int n = 2; n <= 8; ++n)
            engine::Prefs::current().set_int(keys[n], 0);
        Constants_Eye::GP_NO = level;
        manager().UnlockLevel();
        bool own = level >= GetParam().firstLevel && level <= GetParam().lastLevel;
        for (int n = 2; n <= 8; ++n)
            EXPECT_EQ(key(keys[n]), own && n == level + 1 ? 1 : 0) << keys[n];
    }
}

// The popup marks the next path step before any button, fills both bars to their targets and brings the
// buttons; a target past a bar's end stops at the end, so the buttons still come.
TEST_P(LevelEnd, ThePopupMarksThePathAndItsButtonsComeEvenForTargetsPastTheBars) {
    Json shortBar = {{"components", {{{"type", "Slider"}, {"max_value", 2}}}}};
    open({{"_skillLevel", 9}},
         {{"LevelComplete/Panel/SkillSlider", shortBar}, {"LevelComplete/Panel/DedicationSlider", shortBar}});
    frame::Gameplay_Selection::_currentGamePlayNo = 14;
    manager().ShowLevelCompletePopup();
    EXPECT_EQ(key("level15"), 1);
    EXPECT_TRUE(active("EyeFrame/LevelComplete"));
    EXPECT_GE(manager().dedicaitonlevel, 4);
    EXPECT_LE(manager().dedicaitonlevel, 7);
    ASSERT_TRUE(sim.until([&] { return buttonsCame(); }, 3)) << "the bars never reached their targets";
    EXPECT_FLOAT_EQ(bar("SkillSlider").value(), 2);
    EXPECT_FLOAT_EQ(bar("DedicationSlider").value(), 2);
}

// The skill bar climbs to the scene's value, to a value drawn and kept, or to a fresh draw, by the manager.
TEST_P(LevelEnd, TheSkillBarClimbsToTheManagersTarget) {
    open({{"_skillLevel", 2}});
    manager().ShowLevelCompletePopup();
    ASSERT_TRUE(sim.until([&] { return buttonsCame(); }, 3));
    float skill = bar("SkillSlider").value();
    switch (manager().values().skill) {
        case eye::LevelEnd::Skill::FromScene:
            EXPECT_EQ(manager()._skillLevel, 2);
            EXPECT_NEAR(skill, 2, 0.11);
            break;
        case eye::LevelEnd::Skill::DrawnAndKept:
            EXPECT_GE(manager()._skillLevel, 3);
            EXPECT_LE(manager()._skillLevel, 7);
            EXPECT_NEAR(skill, manager()._skillLevel, 0.11);
            break;
        case eye::LevelEnd::Skill::DrawnEachFill:
            EXPECT_EQ(manager()._skillLevel, 2);
            EXPECT_GE(skill, 4);
            EXPECT_LE(skill, 7.1);
            break;
    }
    float dedication = bar("DedicationSlider").value();
    EXPECT_GE(dedication, manager().dedicaitonlevel);
    EXPECT_LT(dedication, manager().dedicaitonlevel + 0.23);
}

// Done moves the level path once and returns to the hub after the manager's waits, with the gated
// interstitial; a second Done or a home press meanwhile changes nothing.
TEST_P(LevelEnd, DoneMovesThePathOnceAndReturnsToTheHub) {
    open();
    manager().ShowLevelCompletePopup();
    ASSERT_TRUE(sim.until([&] { return buttonsCame(); }, 3));
    sim.run(0.5);
    frame::Gameplay_Selection::_currentGamePlayNo = 3;
    int ads = static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size());
    double pressed = sim.time();
    ASSERT_TRUE(engine::testing::tap(sim, "EyeFrame/LevelComplete/Panel/DoneButton"));
    EXPECT_TRUE(frame::Gameplay_Selection::next);
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 4);
    EXPECT_EQ(SelectionScreen_Eye::FromNext_Eye, GetParam().doneJumpsAhead);
    EXPECT_TRUE(frame::Exit_HeartInjection::stopAtLoading);
    // The buttons may lie under the loading panel by now: pressed as the scene's buttons would call them.
    manager().DonePressed();
    manager().GoHome();
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 4);
    sim.run(GetParam().doneToPanel + 0.05 - (sim.time() - pressed));
    EXPECT_TRUE(active("EyeFrame/Loading"));
    ASSERT_TRUE(sim.until([&] { return hubLoadedAt().has_value(); }, 8));
    EXPECT_NEAR(*hubLoadedAt() - pressed, GetParam().doneToHub, 0.05);
    EXPECT_EQ(sim.trace().find("scene", "ModeSelection").size(), 1u);
    EXPECT_EQ(static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size()), ads + 1)
        << "the date gate is open on this device";
}

// Home returns to the hub after its own waits and leaves the path statics; with the date gate closed there is
// no interstitial.
TEST_P(LevelEnd, HomeReturnsWithoutMovingThePath) {
    open();
    manager().ShowLevelCompletePopup();
    ASSERT_TRUE(sim.until([&] { return buttonsCame(); }, 3));
    sim.run(0.5);
    services::DateChecker::Instance()->isAhead = false;
    int ads = static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size());
    double pressed = sim.time();
    ASSERT_TRUE(engine::testing::tap(sim, "EyeFrame/LevelComplete/Panel/HomeButton"));
    EXPECT_TRUE(active("EyeFrame/Loading"));
    ASSERT_TRUE(sim.until([&] { return hubLoadedAt().has_value(); }, 8));
    EXPECT_NEAR(*hubLoadedAt() - pressed, GetParam().homeToHub, 0.05);
    EXPECT_FALSE(frame::Gameplay_Selection::next);
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 0);
    EXPECT_FALSE(SelectionScreen_Eye::FromNext_Eye);
    EXPECT_EQ(static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size()), ads);
}

INSTANTIATE_TEST_SUITE_P(Managers, LevelEnd, ::testing::ValuesIn(kManagers), caseName);

}  // namespace
