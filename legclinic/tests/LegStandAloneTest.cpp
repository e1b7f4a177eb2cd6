#include <gtest/gtest.h>

#include <string>

#include "engine/Random.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "kit/tests/Fixtures.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/frame/StandAlone.h"
#include "legclinic/tests/LegTestSupport.h"

namespace {

using namespace FootSurgery_Module;

// The clinic's own selection scene: a loading panel, a cover fade, three level buttons and the marker.
const std::string& kMainSelection =
    kittest::fixture("legclinic/LegStandAlone/kMainSelection", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"type": "Camera"}]},
  {"name": "Canvas", "rect_transform": {"anchored_position": [0, 0], "size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10}],
   "children": [
    {"name": "Level1", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
    {"name": "Level2", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
    {"name": "Level3", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
    {"name": "Marker"},
    {"name": "Loading", "active": false},
    {"name": "Cover", "components": [{"type": "Image"}, {"type": "FootSurgery_Module.Fade"}]},
    {"name": "Manager", "components": [{"type": "FootSurgery_Module.SelectionScreenManager",
      "selectionParticles": {"ref": "Canvas/Marker"}, "GO_Loading": {"ref": "Canvas/Loading"},
      "levelButtonArray": [{"ref": "Canvas/Level1", "component": "Button"}, {"ref": "Canvas/Level2", "component": "Button"},
                           {"ref": "Canvas/Level3", "component": "Button"}],
      "particlePosition": [[0, 80, 0], [0, 80, 0], [0, 80, 0]]}]}
   ]}
]})");

// A level's end screen: patient 2 just played, and the next button names the boils level.
const std::string& kEndScreen = kittest::fixture("legclinic/LegStandAlone/kEndScreen", R"({"objects": [
  {"name": "Patients", "components": [{"type": "FootSurgery_Module.GamePlayManager", "ch_no": 2}]},
  {"name": "Loader", "components": [{"type": "FootSurgery_Module.LoadSceneScript"}]},
  {"name": "Canvas", "rect_transform": {"anchored_position": [0, 0], "size": [1280, 720]}, "components": [{"type": "Canvas"}],
   "children": [
    {"name": "Next", "rect_transform": {"anchored_position": [0, -200], "size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "on_click": [{"target": {"ref": "Loader", "component": "FootSurgery_Module.LoadSceneScript"},
                                                                      "method": "LoadScene", "string": "3-PhoraGameplay"}]}]}
   ]}
]})");

class LegStandAlone : public legtest::LegTest {
  protected:
    void SetUp() override {
        boot(false);
        sim.assets().add_scene_text("_MainSelection", kMainSelection);
        sim.assets().add_scene_text("_Main", R"({"objects": [{"name": "MainMenuOfTheClinic"}]})");
    }
};

struct Next {
    const char* name;
    const char* played;  // nullptr: the end screen's own next button
    const char* next;
};

class LegNextLevel : public LegStandAlone, public testing::WithParamInterface<Next> {};

// The end screen hands the level after the one played to the selection scene, which shows its loading panel,
// covers the screen after 1 s and opens that level half a second later; past the last level, or for a name
// outside the order, the clinic's main scene.
TEST_P(LegNextLevel, TheSelectionSceneOpensTheNextLevel) {
    const Next& n = GetParam();
    ASSERT_TRUE(sim.load_json(kEndScreen, "EndScreen"));
    sim.frames(1);
    if (n.played)
        component<LoadSceneScript>("Loader").LoadScene(n.played);
    else
        tap("Canvas/Next");
    EXPECT_EQ(engine::Prefs::current().get_string("SELECTED"), n.next);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "_MainSelection"; }, 5));
    sim.frames(1);
    EXPECT_FALSE(engine::Prefs::current().has_key("SELECTED")) << "the selection scene takes it";
    EXPECT_TRUE(active("Canvas/Loading"));
    sim.run(1.3);
    EXPECT_EQ(sim.scene(), "_MainSelection");
    ASSERT_TRUE(sim.until([&] { return sim.scene() == n.next; }, 5));
}

INSTANTIATE_TEST_SUITE_P(Order, LegNextLevel,
                         testing::Values(Next{"AfterBoils", nullptr, "4-KanchGameplay"},
                                         Next{"AfterTheLast", "8-BoneBreakGameplay", "_Main"},
                                         Next{"NoName", "", "_Main"}, Next{"Unknown", "Elsewhere", "_Main"}),
                         [](const testing::TestParamInfo<Next>& i) { return std::string(i.param.name); });

// The next patient is never the one who just played.
TEST_F(LegStandAlone, TheNextPatientDiffers) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        ASSERT_TRUE(sim.load_json(kEndScreen, "EndScreen"));
        sim.frames(1);
        int next = engine::Prefs::current().get_int("Character");
        EXPECT_NE(next, 2);
        EXPECT_GE(next, 0);
        EXPECT_LE(next, 3);
    }
}

// Without a handed-over level only the first button opens, and the marker sits on it.
TEST_F(LegStandAlone, WithoutAHandedOverLevelOnlyTheFirstOpens) {
    ASSERT_TRUE(sim.load("_MainSelection"));
    sim.frames(2);
    EXPECT_TRUE(component<engine::Button>("Canvas/Level1").interactable);
    EXPECT_FALSE(component<engine::Button>("Canvas/Level2").interactable);
    EXPECT_TRUE(active("Canvas/Level1/Marker")) << "the marker sits on the open button";
}

// A level name that loads nothing gives the screen back: the loading panel and the cover go.
TEST_F(LegStandAlone, AFailedLoadGivesTheScreenBack) {
    ASSERT_TRUE(sim.load("_MainSelection"));
    sim.frames(2);
    component<SelectionScreenManager>("Canvas/Manager").LoadScene("NoSuchLevel");
    sim.run(2);
    EXPECT_EQ(sim.scene(), "_MainSelection");
    EXPECT_FALSE(active("Canvas/Loading"));
    EXPECT_FALSE(component<engine::Image>("Canvas/Cover").enabled());
}

// Three locked items, each a button whose lock icon its own key decides.
std::string lockedItems() {
    std::string items;
    int x = -300;
    for (const char* key : {"Unlocked", "StoredTwo", "Missing"}) {
        std::string path = std::string("Canvas/") + key;
        items += std::string(items.empty() ? "" : ", ") + R"({"name": ")" + key +
                 R"(", "rect_transform": {"anchored_position": [)" + std::to_string(x) +
                 R"(, 0], "size": [160, 160]}, "components": [{"type": "Image"},
                   {"type": "FootSurgery_Module.KeyToCheck", "keyToCheck": ")" +
                 key + R"(", "videoLockIcon": {"ref": ")" + path + R"(/Lock"}},
                   {"type": "Button", "on_click": [{"target": {"ref": ")" +
                 path + R"(", "component": "FootSurgery_Module.KeyToCheck"}, "method": "KeyCheck"}]}],
                 "children": [{"name": "Lock", "rect_transform": {"anchored_position": [40, 40], "size": [60, 60]},
                               "components": [{"type": "Image", "raycast_target": false}]}]})";
        x += 300;
    }
    return R"({"objects": [{"name": "Canvas", "rect_transform": {"anchored_position": [0, 0], "size": [1280, 720]},
                            "components": [{"type": "Canvas"}], "children": [)" +
           items + "]}]}";
}

const std::string& kLocks = kittest::fixture("legclinic/LegStandAlone/kLocks", lockedItems());

// A locked item's icon goes only when its key holds exactly 1, and a tap on the item changes nothing.
TEST_F(LegStandAlone, TheLockIconGoesWhenItsKeyIsOne) {
    engine::Prefs::current().set_int("Unlocked", 1);
    engine::Prefs::current().set_int("StoredTwo", 2);
    ASSERT_TRUE(sim.load_json(kLocks, "Locks"));
    sim.frames(1);
    for (const char* item : {"Canvas/Unlocked", "Canvas/StoredTwo", "Canvas/Missing"})
        tap(item);
    sim.frames(1);
    EXPECT_FALSE(active("Canvas/Unlocked/Lock"));
    EXPECT_TRUE(active("Canvas/StoredTwo/Lock"));
    EXPECT_TRUE(active("Canvas/Missing/Lock"));
    EXPECT_EQ(sim.scene(), "Locks");
    EXPECT_FALSE(engine::Prefs::current().has_key("Missing"));
}

const std::string& kSettings = kittest::fixture("legclinic/LegStandAlone/kSettings", R"({"objects": [
  {"name": "Canvas", "rect_transform": {"anchored_position": [0, 0], "size": [1280, 720]}, "components": [{"type": "Canvas"}],
   "children": [
    {"name": "Settings", "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Home", "rect_transform": {"anchored_position": [0, 0], "size": [80, 80]}},
    {"name": "Music", "rect_transform": {"anchored_position": [0, 0], "size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Rate", "rect_transform": {"anchored_position": [0, 0], "size": [80, 80]}},
    {"name": "Bar", "active": false},
    {"name": "Slide", "components": [{"type": "FootSurgery_Module.SettingButtonsScript_New",
      "settingBtn": {"ref": "Canvas/Settings"}, "homeBtn": {"ref": "Canvas/Home"}, "musicBtn": {"ref": "Canvas/Music"},
      "rateBtn": {"ref": "Canvas/Rate"}, "musicOnSprite": "MusicOn", "musicOffSprite": "MusicOff", "bar": {"ref": "Canvas/Bar"},
      "barMoveInPosition": [0, -100, 0], "barMoveOutPosition": [0, 100, 0]}]},
    {"name": "Fan", "components": [{"type": "FootSurgery_Module.SettingButtonsScript2",
      "settingBtn": {"ref": "Canvas/Settings"}, "homeBtn": {"ref": "Canvas/Home"}, "musicBtn": {"ref": "Canvas/Music"},
      "rateBtn": {"ref": "Canvas/Rate"}, "musicOnSprite": "MusicOn", "musicOffSprite": "MusicOff"}]}
   ]}
]})");

// With no bank in the run the music button still flips its picture and the clinic's music switch; the fanned
// one also sets the app's overall volume.
TEST_F(LegStandAlone, MusicButtonsWorkWithoutABank) {
    engine::Prefs::current().set_int("BGSound_Key", 1);
    ASSERT_TRUE(sim.load_json(kSettings, "Settings"));
    sim.frames(1);
    auto& picture = component<engine::Image>("Canvas/Music");
    EXPECT_EQ(picture.sprite.name(), "MusicOn");
    component<SettingButtonsScript_New>("Canvas/Slide").MusicBtnClick();
    EXPECT_EQ(picture.sprite.name(), "MusicOff");
    EXPECT_EQ(key("BGSound_Key"), 0);
    component<SettingButtonsScript2>("Canvas/Fan").MusicBtnClick();
    EXPECT_EQ(key("BGSound_Key"), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    component<SettingButtonsScript2>("Canvas/Fan").MusicBtnClick();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    engine::AudioListener::set_volume(1);
}

// The bar's settings button takes no second tap until the slide in (0.4 s) or out (0.5 s) has ended; the fan
// alternates out and in and brings the music and rate buttons onto the settings button.
TEST_F(LegStandAlone, SettingsBarAndFan) {
    ASSERT_TRUE(sim.load_json(kSettings, "Settings"));
    sim.frames(1);
    auto& bar = component<SettingButtonsScript_New>("Canvas/Slide");
    auto& settings = component<engine::Button>("Canvas/Settings");
    bar.SettingClicked();
    EXPECT_TRUE(bar.open());
    EXPECT_FALSE(settings.interactable);
    sim.run(0.45);
    EXPECT_TRUE(settings.interactable);
    bar.SettingClicked();
    sim.run(0.55);
    EXPECT_FALSE(bar.open());
    EXPECT_FALSE(active("Canvas/Bar"));

    auto& fan = component<SettingButtonsScript2>("Canvas/Fan");
    fan.settingBtnClick();
    sim.run(0.3);
    EXPECT_NEAR(object("Canvas/Rate").transform().local_position().x, 123, 0.5);
    EXPECT_TRUE(settings.interactable);
    fan.settingBtnClick();
    sim.run(0.3);
    EXPECT_TRUE(fan.foldedIn());
    EXPECT_NEAR(object("Canvas/Rate").transform().local_position().x, 0, 0.5);
    EXPECT_NEAR(object("Canvas/Home").transform().local_position().x, -6, 0.5);
}

}  // namespace
