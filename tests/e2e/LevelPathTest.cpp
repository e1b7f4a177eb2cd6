/*
 * Tests the hub's level path: which level starts by itself after a finished one, which buttons are
 * open, where the avatar marker sits and what a tap selects. A test prepares statics and store
 * entries first and then calls enterHub(), since the hub acts on them on entry. The outcome shows
 * in the loaded scene, the module statics and the store.
 */
#include <string>
#include <vector>

#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "eye/frame/Constants_Eye.h"
#include "frame/Gameplay_Selection.h"
#include "frame/tests/FrameTestSupport.h"
#include "general/frame/SelectionManager.h"

namespace {

using frametest::FrameTest;

class LevelPath : public FrameTest {
  protected:
    // Looked up at each call, so a test that enters the hub again does not hold on to a component
    // from the earlier visit.
    frame::Gameplay_Selection& path() { return component<frame::Gameplay_Selection>("GameplaySelection"); }
    // Indices count from 0 while the object names count from 1: level(3) is "Level4".
    engine::Button& level(int index) {
        return component<engine::Button>("Canvas/LevelPath/Level" + std::to_string(index + 1));
    }
    bool markerOn(int index) {
        return active("Canvas/LevelPath/Level" + std::to_string(index + 1) + "/AvatarMarker");
    }
    // An empty scene under the target's name is enough, as the tests only check which scene was
    // loaded.
    void addScene(const std::string& name) { sim.assets().add_scene_text(name, R"({"objects": []})"); }
    // Called before a tap on the path; does nothing when the popup is not in the scene.
    void closeEventPopup() {
        if (engine::GameObject* popup = sim.find("Canvas/FirstTimePopUp")) popup->set_active(false);
    }
};

// One row of the path table. The sentinel values switch off the checks that do not apply to the
// row.
struct NextLevel {
    int finished;  // path index of the level just finished, raised by its level end
    std::string scene;
    int generalIndex;  // -1: not a general level
    int eyeLevel;      // 0: not an eye level
    int footIndex;     // -1: not a foot-care level
};

TEST_F(LevelPath, AutomaticNextLevelFollowsThePathTable) {
    const std::vector<NextLevel> cases = {
        {2, "Scene3", -1, 0, -1},             // n = 3: the mother list's entry 3
        {8, "GeneralHeadSurgery", 1, 0, -1},  // n = 9: general index 1 (the list's 9 - 8), last match wins
        {12, "GeneralArmSurgery", 5, 0, -1},  // n = 13
        {13, "GamePlayCommon", -1, 1, -1},    // n = 14: eye level index 0
        {16, "GamePlay3", -1, 4, -1},         // n = 17: eye level index 3
        {22, "Gameplay_Hyper", -1, 0, 1},     // n = 23: foot-care index 1
    };
    bootToMenu();
    for (const NextLevel& c : cases) {
        SCOPED_TRACE(c.scene + " after path index " + std::to_string(c.finished));
        addScene(c.scene);
        sim.clear_log();
        // Values that no row expects, so a result left by the previous case cannot pass for this
        // one.
        GeneralHospital_Module::SelectionManager::_Levelno = -1;
        eye::Constants_Eye::GP_NO = 0;
        sim.prefs().set_int("CurrentLevelIndex_Hyper", -1);
        // What an eye or general level end leaves behind.
        frame::Gameplay_Selection::next = true;
        // The path number is one past the finished index: finishing 12 gives n = 13, which must
        // open the general arm surgery.
        frame::Gameplay_Selection::_currentGamePlayNo = c.finished + 1;
        // Counted before the hub opens and compared after the load: the automatic move must show
        // no interstitial of its own.
        int interstitials = traced("ad", "max.interstitial.show");
        enterHub();
        // The two runs bracket the delay: still in the hub after 1.9 s, in the level by 2.1 s.
        sim.run(1.9);
        EXPECT_EQ(sim.scene(), "ModeSelection");
        sim.run(0.2);
        EXPECT_EQ(sim.scene(), c.scene);
        EXPECT_EQ(sim.errors(), 0);
        // The flag must be used up, or the next visit to the hub would start a level again.
        EXPECT_FALSE(frame::Gameplay_Selection::next);
        EXPECT_EQ(traced("ad", "max.interstitial.show"), interstitials);
        if (c.generalIndex >= 0) {
            EXPECT_EQ(GeneralHospital_Module::SelectionManager::_Levelno, c.generalIndex);
        }
        if (c.eyeLevel > 0) {
            // The eye level number is one more than the list index: index 3 gives 4.
            EXPECT_EQ(eye::Constants_Eye::GP_NO, c.eyeLevel);
            EXPECT_EQ(prefs("SelectedCharacter"), 1);
        }
        if (c.footIndex >= 0) {
            EXPECT_EQ(prefs("CurrentLevelIndex_Hyper"), c.footIndex);
        }
    }
}

TEST_F(LevelPath, PastTheTableTheFootCareLevelIsRandom) {
    bootToMenu();
    addScene("Gameplay_Hyper");
    for (int n : {28, 31, 40}) {
        frame::Gameplay_Selection::next = true;
        frame::Gameplay_Selection::_currentGamePlayNo = n;
        enterHub();
        // Read right after entering the hub, before the level loads. The choice is random, so only
        // its range, 6 to 9 inclusive, can be checked.
        int index = prefs("CurrentLevelIndex_Hyper");
        EXPECT_GE(index, 6);
        EXPECT_LE(index, 9);
        EXPECT_TRUE(sim.until([&] { return sim.scene() == "Gameplay_Hyper"; }, 3));
    }
    bool logged = false;
    // One matching entry is enough; it belongs to the middle case, n = 31.
    for (auto& e : sim.trace().find("analytics", "LevelProgression"))
        logged |= e.data.dump().find("Level 31") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(LevelPath, ButtonsOpenUpToTheFurthestMarkAndTheAvatarSitsThere) {
    bootToMenu();
    enterHub();
    // A fresh install: only the first button, the marker on it, the avatar choice shown.
    EXPECT_TRUE(level(0).interactable);
    for (int i = 1; i < 10; ++i)
        EXPECT_FALSE(level(i).interactable) << i;
    EXPECT_TRUE(markerOn(0));
    EXPECT_TRUE(active("Canvas/SelectYourAvatar"));

    // Only "level3" written: buttons 2 to 4 open, the marker on button 4.
    sim.prefs().set_int("level3", 1);
    // With an avatar already chosen, the choice panel must stay hidden on this visit.
    sim.prefs().set_int("AvatarSelected", 1);
    sim.prefs().set_int("Avatar", 2);
    enterHub();
    // The highest mark decides, not an unbroken run: "level1" and "level2" are absent, yet indices
    // 0 to 3 are open.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(level(i).interactable, i <= 3) << i;
    EXPECT_EQ(path().LastUnlockedLevel(), 3);
    EXPECT_TRUE(markerOn(3));
    EXPECT_EQ(component<engine::Image>("Canvas/LevelPath/Level4/AvatarMarker/AvatarImage").sprite.name(),
              "Boy");
    EXPECT_FALSE(active("Canvas/SelectYourAvatar"));
}

TEST_F(LevelPath, AStoredAvatarOutsideTheListFallsBackToTheFirst) {
    bootToMenu();
    // One value past the end and one below zero, so both bounds of the list are tried.
    for (int stored : {99, -3}) {
        sim.prefs().set_int("AvatarSelected", 1);
        sim.prefs().set_int("Avatar", stored);
        enterHub();
        EXPECT_EQ(component<engine::Image>("Canvas/LevelPath/Level1/AvatarMarker/AvatarImage").sprite.name(),
                  "Doctor");
    }
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(LevelPath, APathButtonSetsTheLevelFromItsLabelAndANonNumberIsIgnored) {
    bootToMenu();
    sim.prefs().set_int("AvatarSelected", 1);
    // Opens the buttons up to index 2, so that the third one can be tapped.
    sim.prefs().set_int("level2", 1);
    addScene("Scene2");
    enterHub();
    closeEventPopup();

    // The third button shows "3": the level number 2 of the path, the mother's third scene after the loading.
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/LevelPath/Level3"));
    // The label counts from 1 and the path from 0: "3" gives 2.
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 2);
    EXPECT_TRUE(sim.logged("_currentGamePlayNo : 2"));
    EXPECT_TRUE(active("Canvas/LoadingPanel"));
    EXPECT_TRUE(sim.until([&] { return sim.scene() == "Scene2"; }, 3.5));

    enterHub();
    closeEventPopup();
    component<engine::Text>("Canvas/LevelPath/Level2/Number").text = "two";
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/LevelPath/Level2"));
    // A label of "2" would have given 1, so the unchanged 2 shows that the tap left the earlier
    // choice alone.
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 2);
    EXPECT_TRUE(sim.logged("is not a number"));
}

}  // namespace
