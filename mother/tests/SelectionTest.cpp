/*
 * Exercises the mother module's selection screen, for the greater part on its real scene: which
 * levels are open, how a level is chosen, loaded and reported, and how the music, sound and
 * settings controls act on their stored keys. Keys that the screen reads while opening are written
 * before the scene is loaded. The chosen level number and the loading flags are static and outlive
 * a scene, so a test has to put them in a known state before it checks them.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Pictures.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/tests/Fixtures.h"
#include "mother/frame/Exit.h"
#include "mother/frame/Pause.h"
#include "mother/frame/SettingButtonsScript.h"
#include "mother/frame/SettingsButton.h"
#include "mother/frame/SoundControlPanel.h"
#include "mother/frame/selectionManager.h"
#include "mother/tests/MotherTestSupport.h"

namespace {

using Mother_Module::selectionManager;

class MotherSelection : public mothertest::MotherTest {
  protected:
    selectionManager& screen() { return component<selectionManager>("SelectionManager"); }
    // A level counts as open when both its button and the Play button under it take clicks; one
    // without the other reads as closed.
    bool open(int level) {
        auto path = "Canvas/Levels/Level" + std::to_string(level);
        return component<engine::Button>(path).interactable &&
               component<engine::Button>(path + "/Play").interactable;
    }
    // Searches the recorded analytics events for one that holds both texts. The level number is
    // matched as part of a longer text, which is enough for the one-digit levels asked for here.
    bool started(const std::string& level) {
        for (auto& e : sim.trace().find("analytics", "LevelProgression"))
            if (e.data.dump().find("Started") != std::string::npos &&
                e.data.dump().find("Level no " + level) != std::string::npos)
                return true;
        return false;
    }
};

// Levels 0, 6, 7 and 8 are open without a key of their own, and 3 opens by its key. Level 4 stays
// closed although its key exists: 1 counts as true, 2 does not.
TEST_F(MotherSelection, ButtonsOpenByTheirKeysOnTopOfTheOnesTheSceneOpens) {
    sim.prefs().set_int("gameplay-3", 1);
    sim.prefs().set_int("gameplay-4", 2);  // not a true boolean
    ASSERT_TRUE(sim.load("SelectionScreen_Mother"));
    for (int level = 0; level < 9; ++level)
        EXPECT_EQ(open(level), level == 0 || level == 3 || level >= 6) << level;
    EXPECT_TRUE(sim.logged("gameplay-3 ----> True"));
    EXPECT_TRUE(sim.logged("gameplay-4 ----> False"));
}

// A child who cannot read tells the nine levels apart by their pictures.
TEST_F(MotherSelection, EveryLevelButtonShowsAPictureOfItsOwn) {
    ASSERT_TRUE(sim.load("SelectionScreen_Mother"));
    auto table = engine::render::PictureTable::current();
    std::set<std::string> pictures;
    for (int level = 0; level < 9; ++level) {
        auto sprite = component<engine::Image>("Canvas/Levels/Level" + std::to_string(level) + "/Picture")
                          .sprite.name();
        auto picture = table->find(sprite);
        ASSERT_TRUE(picture && !picture->empty()) << sprite;
        // The set holds what the pictures contain, not the sprites' names, so two different names
        // that lead to the same picture fail as well.
        EXPECT_TRUE(pictures.insert(*picture).second) << sprite << " shows the picture of another level";
    }
}

// Numbers beyond the nine levels are covered too: 9 gives an empty name, while 14 names a scene.
TEST_F(MotherSelection, EachLevelNumberNamesItsScene) {
    ASSERT_TRUE(sim.load("SelectionScreen_Mother"));
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Scene0"}, {5, "Scene5"}, {6, "Scene6"}, {8, "Scene8"}, {9, ""}, {14, "_SelectionScreen"}};
    for (auto& [level, scene] : cases)
        EXPECT_EQ(screen().scene_of(level), scene) << level;
}

TEST_F(MotherSelection, ALevelLoadsAfterTheLoadingPanelAndAFailedLoadGivesTheButtonsBack) {
    // Scene0 is given an empty content, so the load at the end can succeed without running the
    // whole level.
    sim.assets().add_scene_text("Scene0", R"({"objects": []})");
    ASSERT_TRUE(sim.load("SelectionScreen_Mother"));
    // The number is static and would survive the second load; the 0 read afterwards shows that
    // opening the screen resets it.
    selectionManager::gameplayNumber = 4;
    ASSERT_TRUE(sim.load("SelectionScreen_Mother"));
    EXPECT_EQ(selectionManager::gameplayNumber, 0);
    // A level whose scene is missing: the child keeps the screen.
    screen().names[0] = "NoSuchScene";
    frame::Exit_HeartInjection::stopAtLoading = false;
    // Level 6 takes its scene from names[0], which is why overwriting that entry makes this load
    // fail.
    screen().loadScene(6);
    EXPECT_TRUE(active("Canvas/LoadingPanel"));
    EXPECT_TRUE(Mother_Module::Exit::stopAtLoading);
    EXPECT_TRUE(frame::Exit_HeartInjection::stopAtLoading);
    sim.run(3.1);
    // The load is tried 3 s after the choice. When it fails the loading panel goes away, but the
    // level number stays 6 and the start has been reported all the same.
    EXPECT_EQ(sim.scene(), "SelectionScreen_Mother");
    EXPECT_FALSE(active("Canvas/LoadingPanel"));
    EXPECT_EQ(selectionManager::gameplayNumber, 6);
    EXPECT_TRUE(started("6"));
    // The second choice is made by a tap on the button, so it also shows that the screen takes
    // input again. At 2.9 s the load is still to come, at 3.1 s it is done.
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Levels/Level0/Play"));
    sim.run(2.9);
    EXPECT_EQ(sim.scene(), "SelectionScreen_Mother");
    sim.run(0.2);
    EXPECT_EQ(sim.scene(), "Scene0");
    EXPECT_EQ(selectionManager::gameplayNumber, 0);
    EXPECT_EQ(selectionManager::_currentLevelNo, 0);
    EXPECT_TRUE(started("0"));
}

// Home opens the selection screen by its place in the build list. The test looks that place up in
// build.json, so reordering the list without updating the pause popup fails here.
TEST_F(MotherSelection, EveryMotherPauseGoesHomeToTheSelectionScreensBuildIndex) {
    std::ifstream build(engine::Assets::default_root() + "/assets/build.json");
    auto scenes = nlohmann::json::parse(build)["scenes"].get<std::vector<std::string>>();
    auto at = std::find(scenes.begin(), scenes.end(), "SelectionScreen_Mother");
    ASSERT_NE(at, scenes.end());
    ASSERT_TRUE(sim.load("SelectionScreen_Mother"));
    EXPECT_EQ(component<Mother_Module::Pause>("Canvas/MotherPause").selectionSceneIndex, at - scenes.begin());
}

TEST_F(MotherSelection, TheFanAndThePopupToggleMusicAndSoundEachTheirOwnWay) {
    sim.prefs().set_int("musictoggle", 1);
    sim.prefs().set_int("soundtoggle", 1);
    ASSERT_TRUE(sim.load("SelectionScreen_Mother"));
    auto& fan = component<Mother_Module::SettingsButton>("Canvas/SettingsFan");
    fan.SettingButtonClick();
    EXPECT_TRUE(fan.fan_open());
    // The button is locked while the fan opens and free again by 0.6 s, so a second click cannot
    // land halfway through.
    EXPECT_FALSE(component<engine::Button>("Canvas/SettingsFan/Setting").interactable);
    sim.run(0.6);
    EXPECT_TRUE(component<engine::Button>("Canvas/SettingsFan/Setting").interactable);
    EXPECT_NEAR(local("Canvas/SettingsFan/Sound").y, -390, 1);
    auto& bank = *Mother_Module::SoundControlPanel::Instance();
    // The music has to be running first, or the switch would have nothing to pause.
    bank.playBGM();
    fan.MusicBtnClick();
    EXPECT_EQ(key("musictoggle"), 0);
    EXPECT_TRUE(bank._BgMusic->is_paused());
    // The music switch pauses one source, while this one silences the listener as a whole by
    // setting its volume to 0.
    fan.SoundBtnClick();
    EXPECT_EQ(key("soundtoggle"), 0);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    fan.SoundBtnClick();
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    fan.MusicBtnClick();
    EXPECT_TRUE(bank._BgMusic->is_playing());
    // The text passed in does not have to name a scene: the fan still goes to ModeSelection.
    fan.HomeButtonClick("anything");
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "ModeSelection");
}

// The settings popup with its music and sound switches.
const std::string& kSettings =
    kittest::fixture("mother/settings", mothertest::canvas_scene(R"([
        {"name": "Music", "rect_transform": {"size": [80, 80]}, "components": [{"type": "Image", "sprite": "MusicOn"}]},
        {"name": "Sound", "rect_transform": {"size": [80, 80]}, "components": [{"type": "Image", "sprite": "SoundOn"}]},
        {"name": "SettingPanel", "active": false, "rect_transform": {"size": [1280, 720]},
         "children": [{"name": "Popup", "rect_transform": {"size": [400, 300]}, "transform": {"scale": [0, 0, 0]}}]},
        {"name": "Settings", "rect_transform": {"size": [10, 10]},
         "components": [{"type": "Mother_Module.SettingButtonsScript", "imgMusicBtn": {"ref": "Canvas/Music"},
           "imgSoundBtn": {"ref": "Canvas/Sound"}, "musicOffSprite": "MusicOff", "SoundOffSprite": "SoundOff",
           "SettingPanel": {"ref": "Canvas/SettingPanel"}, "SettingPopup": {"ref": "Canvas/SettingPanel/Popup"}}]}])",
                                                                 R"({"prefab": "MotherSoundBank"})"));

// No toggle keys are stored at first, and a missing key reads as off. The popup grows from scale 0
// to 1 while the time scale is 0, so its animation has to run on real time. Closing restores the
// time scale at once, but the panel stays active for a little over 0.3 s.
TEST_F(MotherSelection, TheSettingsPopupOpensOnlyAfterTheTutorialAndFreezesTheGameWhileOpen) {
    ASSERT_TRUE(sim.load_json(kSettings));
    sim.frames(1);
    EXPECT_EQ(component<engine::Image>("Canvas/Music").sprite.name(), "MusicOff");  // the switches read off
    auto& popup = component<Mother_Module::SettingButtonsScript>("Canvas/Settings");
    popup.SettingPopupOpen();
    EXPECT_FALSE(active("Canvas/SettingPanel"));
    sim.prefs().set_int("TutorialDone", 1);
    popup.SettingPopupOpen();
    EXPECT_TRUE(active("Canvas/SettingPanel"));
    EXPECT_EQ(engine::Time::time_scale(), 0);
    sim.run(0.4);
    EXPECT_NEAR(object("Canvas/SettingPanel/Popup").transform().local_scale().x, 1, 0.01);
    popup.SettingPopupClose();
    EXPECT_EQ(engine::Time::time_scale(), 1);
    sim.run(0.3);
    EXPECT_TRUE(active("Canvas/SettingPanel"));
    sim.run(0.05);
    EXPECT_FALSE(active("Canvas/SettingPanel"));
    // The popup's sound toggle only writes the switch.
    popup.SoundBtnClick();
    // The missing key counted as off, so the first toggle writes 1.
    EXPECT_EQ(key("soundtoggle"), 1);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

}  // namespace
