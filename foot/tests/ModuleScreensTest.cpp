/*
 * Checks the foot module's menu, character, title letters, time log and splash by loading small
 * JSON scenes and sampling them at chosen moments. The fixture boots the game and then loads the
 * menu scene, so the times in the menu tests count from that load. The time log and splash tests
 * load a scene of their own on top of that setup. Results are read from transforms, sprites, log
 * lines and the name of the current scene.
 */
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "foot/frame/ModuleScreens.h"
#include "foot/tests/FootTestSupport.h"
#include "kit/tests/Fixtures.h"

namespace {

using foottest::FootTest;

// The starting values make each change visible: Play begins at scale zero, Loading is inactive,
// and the two letters sit at heights 7 and -5, so that coming to rest at zero is a real move for
// both.
const std::string& kMenu = kittest::fixture("foot/ModuleScreens/kMenu", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"prefab": "FootSoundBank"},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10, "ui_scale_mode": 1,
                   "reference_resolution": [1280, 720], "match_width_or_height": 0.5}],
   "children": [
    {"name": "Play", "rect_transform": {"size": [200, 100]}, "transform": {"scale": [0, 0, 1]},
     "components": [{"type": "Image"},
                    {"type": "Button", "on_click": [{"target": {"ref": "Menu", "component": "FootSurgery_Module.MainMenuScript"},
                                                     "method": "PlayClicked"}]}]},
    {"name": "Character", "rect_transform": {"anchored_position": [300, 0], "size": [100, 100]},
     "components": [{"type": "Image"}, {"type": "FootSurgery_Module.MainMenuCharacterAnim"}]},
    {"name": "Title", "rect_transform": {"anchored_position": [0, 250], "size": [10, 10]},
     "components": [{"type": "AudioSource"},
                    {"type": "FootSurgery_Module.LettersAnimation", "letters": [{"ref": "Canvas/Title/A"}, {"ref": "Canvas/Title/B"}]}],
     "children": [{"name": "A", "rect_transform": {"anchored_position": [-20, 7], "size": [10, 10]}},
                  {"name": "B", "rect_transform": {"anchored_position": [20, -5], "size": [10, 10]}}]},
    {"name": "Loading", "active": false, "rect_transform": {"size": [1280, 720]}, "components": [{"type": "Image"}]}]},
  {"name": "Menu", "components": [{"type": "FootSurgery_Module.MainMenuScript", "playBtn": {"ref": "Canvas/Play", "component": "Image"},
                                   "loadingScene": {"ref": "Canvas/Loading"}}]}]})");

const std::string& kTimeLog = kittest::fixture(
    "foot/ModuleScreens/kTimeLog",
    R"({"objects": [{"name": "Log", "components": [{"type": "FootSurgery_Module.Stop"}]}]})");
const std::string& kSplash = kittest::fixture(
    "foot/ModuleScreens/kSplash",
    R"({"objects": [{"name": "Splash", "components": [{"type": "FootSurgery_Module.SplashManager"}]}]})");

class FootModuleScreens : public FootTest {
  protected:
    // The boot comes first because it clears the fade that blocks touches; the tap test relies on
    // that.
    void SetUp() override {
        boot();
        ASSERT_TRUE(sim.load_json(kMenu, "FootMenu"));
    }
    float playScale() { return object("Canvas/Play").transform().local_scale().x; }
};

// The samples fall 1.45, 2.15, 2.4, 2.9 and 3.2 seconds after the load: before the growth, after
// it, within the first pulse and twice after that pulse. The last one still comes before the
// second pulse, so a tween found there would be a leftover.
TEST_F(FootModuleScreens, PlayGrowsInAtOneAndAHalfSecondsThenPulsesEveryTwo) {
    sim.run(1.45);
    EXPECT_NEAR(playScale(), 0, 0.01);
    sim.run(0.7);
    EXPECT_NEAR(playScale(), 1, 0.02);
    // The first pulse 0.2 s after the growth, the next 2 s later; each runs 0.4 s.
    sim.run(0.25);
    EXPECT_GT(playScale(), 1.01f);
    sim.run(0.5);
    EXPECT_NEAR(playScale(), 1, 0.16) << "pulse over";
    sim.run(0.3);
    EXPECT_EQ(object("Canvas/Play").get_components<engine::Tweener>().size(), 0u)
        << "the pulse tween is removed";
}

TEST_F(FootModuleScreens, OnlyTheFirstPlayCountsAndTheHubLoadsAfterTheInterstitial) {
    // Play has no area to hit until it has grown, so the tap waits until well after the growth.
    sim.run(2.5);
    // The count is taken just before the first tap, so only sounds from the two taps matter: a
    // second accepted tap would make it taps + 2.
    int taps = plays("FootTapOnWound");
    tap("Canvas/Play");
    sim.run(0.5);
    tap("Canvas/Play");
    EXPECT_EQ(plays("FootTapOnWound"), taps + 1);
    EXPECT_TRUE(active("Canvas/Loading"));
    EXPECT_TRUE(sim.until([&] { return sim.scene() == "ModeSelection"; }, 3));
}

// The frames are the resources "Char/1" … "Char/16"; a sprite is named by the last part of its path.
TEST_F(FootModuleScreens, TheCharacterRunsUpAndBackShowingEachEndTwice) {
    std::vector<std::string> frames;
    // One frame lets the character set its first sprite before the sampling begins.
    sim.frames(1);
    // The 36 samples, 0.1 s apart, cover 16 frames up, 16 back and the first 4 of the next round.
    // Samples 16 and 17 both show "16", and samples 32 and 33 both show "1".
    for (int i = 0; i < 36; ++i) {
        frames.push_back(component<engine::Image>("Canvas/Character").sprite.name());
        sim.run(0.1);
    }
    std::vector<std::string> expected;
    for (int f = 1; f <= 16; ++f)
        expected.push_back(std::to_string(f));
    for (int f = 16; f >= 1; --f)
        expected.push_back(std::to_string(f));
    for (int f = 1; f <= 4; ++f)
        expected.push_back(std::to_string(f));
    EXPECT_EQ(frames, expected);
}

// Letter A starts at 7, so a height above 7.5 at 1.15 s proves an upward hop. By 1.65 s both
// letters rest at zero rather than at their starting heights, while A keeps its x of -20.
TEST_F(FootModuleScreens, LettersHopAndComeToRestAtHeightZero) {
    sim.run(1.15);
    EXPECT_GT(object("Canvas/Title/A").transform().local_position().y, 7.5f) << "the first letter is up";
    sim.run(0.5);
    EXPECT_NEAR(object("Canvas/Title/A").transform().local_position().y, 0, 0.01);
    EXPECT_NEAR(object("Canvas/Title/B").transform().local_position().y, 0, 0.01);
    EXPECT_NEAR(object("Canvas/Title/A").transform().local_position().x, -20, 0.01);
}

TEST_F(FootModuleScreens, TheTimeLogWritesStartAndDoneTogetherThenALineEveryThreeSeconds) {
    ASSERT_TRUE(sim.load_json(kTimeLog, "FootLog"));
    // At one line every three seconds, 9.5 s takes in those at 3, 6 and 9 and stops short of the
    // one at 12.
    sim.run(9.5);
    std::vector<std::string> lines;
    // Only the beginning of each entry is compared, so whatever follows the prefix may vary.
    // "Stopped " is searched for although it is not expected: an entry with it would lengthen the
    // list and fail the comparison.
    for (auto& e : sim.log())
        for (const char* p : {"Starting ", "Done ", "WaitAndPrint ", "Stopped "})
            if (e.text.rfind(p, 0) == 0) lines.push_back(p);
    EXPECT_EQ(lines, (std::vector<std::string>{"Starting ", "Done ", "WaitAndPrint ", "WaitAndPrint ",
                                               "WaitAndPrint "}));
}

TEST_F(FootModuleScreens, TheSplashLoadsTheSecondSceneOfTheBuildHalfASecondOn) {
    ASSERT_TRUE(sim.load_json(kSplash, "FootSplash"));
    // Two frames are enough for the splash to switch multi-touch off, and the check runs before
    // the scene change half a second on.
    sim.frames(2);
    EXPECT_FALSE(engine::Input::multi_touch_enabled());
    EXPECT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 1.5));
}

}  // namespace
