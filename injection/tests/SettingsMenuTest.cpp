/*
 * Tests a folding menu by tapping its buttons in a simulated scene and reading back positions,
 * sprites, the stored sound switch and the current scene. The fixture wires each button's click to
 * a method of one SettingsButton component, so a tap runs the whole path from pointer to script.
 * Each test loads the scene first, and the tests of Home and Music open the fan and let it finish
 * before they tap there.
 */
#include <string>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "injection/tests/InjectionTestSupport.h"
#include "kit/tests/Fixtures.h"

// The injection hospital's in-scene settings menu (home and music folded under the gear), on a fixture: the
// shipped injection scenes open the app's settings fan instead.
namespace {

// Home, Music and Setting all start at the centre of Fan, so the folded buttons overlap and their
// local y is 0. The offsets of -130 and -260 are therefore also the y values expected once the fan
// is open.
const std::string& kMenu = kittest::fixture("injection/settings-menu", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10}],
   "children": [
    {"name": "Fan", "rect_transform": {"anchored_position": [-500, 250], "size": [100, 100]}, "children": [
      {"name": "Home", "rect_transform": {"size": [90, 90]},
       "components": [{"type": "Image"}, {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Menu"},
         "method": "HomeButtonClick", "string": "anything"}]}]},
      {"name": "Music", "rect_transform": {"size": [90, 90]},
       "components": [{"type": "Image", "sprite": "MusicOn"}, {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Menu"},
         "method": "MusicBtnClick"}]}]},
      {"name": "Setting", "rect_transform": {"size": [100, 100]},
       "components": [{"type": "Image"}, {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Menu"},
         "method": "SettingButtonClick"}]}]}]},
    {"name": "Menu", "components": [{"type": "Injection_Module.SettingsButton", "setting": {"ref": "Canvas/Fan/Setting"},
      "home": {"ref": "Canvas/Fan/Home"}, "music": {"ref": "Canvas/Fan/Music"}, "musicOnSprite": "MusicOn",
      "musicOffSprite": "MusicOff", "home_offset": -130, "music_offset": -260}]}]}
]})");

class InjectionSettingsMenu : public injectiontest::InjectionScene {
  protected:
    void load() {
        // The empty scene gives the Home button a destination to load, and it has to be registered
        // before that button is tapped.
        sim.assets().add_scene_text("SelectionScene_Injection", R"({"objects": []})");
        ASSERT_TRUE(sim.load_json(kMenu));
        sim.frames(2);
    }
    float y(const char* button) {
        return object(std::string("Canvas/Fan/") + button).transform().local_position().y;
    }
    // Reads the gear's own interactable flag, which the menu turns off while the fan is moving.
    bool usable() { return component<engine::Button>("Canvas/Fan/Setting").interactable; }
    void press(const char* button) {
        ASSERT_TRUE(engine::testing::tap(sim, std::string("Canvas/Fan/") + button));
    }
    std::string musicPicture() { return component<engine::Image>("Canvas/Fan/Music").sprite.name(); }
};

TEST_F(InjectionSettingsMenu, TheGearUnfoldsHomeAndMusicAndFoldsThemBackAnsweringAgainAfterHalfASecond) {
    load();
    press("Setting");
    EXPECT_FALSE(usable());
    // The gear must refuse input right after the tap and accept it again within 0.55 seconds. The
    // second tap below depends on that, since it has to reach a usable gear.
    sim.run(0.55);
    EXPECT_TRUE(usable());
    EXPECT_NEAR(y("Home"), -130, 0.5);
    EXPECT_NEAR(y("Music"), -260, 0.5);
    press("Setting");
    sim.run(0.55);
    EXPECT_NEAR(y("Home"), 0, 0.5);
    EXPECT_NEAR(y("Music"), 0, 0.5);
}

TEST_F(InjectionSettingsMenu, MusicShowsAndFlipsTheStoredSwitch) {
    for (int stored : {1, 0}) {
        SCOPED_TRACE(stored);
        // The switch is stored before the scene loads, because the picture is checked straight
        // after loading. The fixture itself starts with MusicOn, so the pass with 0 proves that
        // the menu reads the stored value.
        sim.prefs().set_int("keysound", stored);
        load();
        EXPECT_EQ(musicPicture(), stored ? "MusicOn" : "MusicOff");
        press("Setting");
        sim.run(0.6);
        press("Music");
        // One tap turns 1 into 0 and 0 into 1, and the picture has to change along with the stored
        // value.
        EXPECT_EQ(sim.prefs().get_int("keysound"), 1 - stored);
        EXPECT_EQ(musicPicture(), stored ? "MusicOff" : "MusicOn");
    }
}

TEST_F(InjectionSettingsMenu, HomeLeavesForTheSelectionScene) {
    load();
    press("Setting");
    sim.run(0.6);
    press("Home");
    sim.frames(2);
    // The button's click passes the string "anything", yet the menu still goes to this scene, so
    // the argument does not choose the destination.
    EXPECT_EQ(sim.scene(), "SelectionScene_Injection");
}

}  // namespace
