/*
 * Runs the module's opening screens on simulated time and checks what their scripts have switched
 * on, played, saved or loaded at chosen moments. The menu tests share one fixture scene, brought
 * in by load(); the splash test loads its own and sets up the scene that follows it. The tweens
 * and eyelid images start disabled in the menu fixture, so finding one enabled shows that a script
 * has acted. The runs within a test add up on one clock, so changing one span shifts the checks
 * after it.
 */
#include <string>

#include "engine/testing/SimInput.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "kit/tests/Fixtures.h"
#include "mother/tests/MotherTestSupport.h"

// The mother module's own splash, main menu and title screen, on fixture scenes: the app's own splash and
// menu lead into the module, so no shipped scene carries them.
namespace {

// The first list becomes the canvas's children, the second text adds further scene roots. The
// references go by path, so renaming an object such as Canvas/Play means changing the button's own
// click target and button1 as well. Loading starts inactive so that the Play test can see it
// appear.
const std::string& kMenu = kittest::fixture("mother/menu", mothertest::canvas_scene(R"([
    {"name": "Bed", "rect_transform": {"size": [300, 100]}, "components": [{"type": "TweenScale", "enabled": false}]},
    {"name": "Doctor", "rect_transform": {"anchored_position": [-300, 0], "size": [100, 200]},
     "components": [{"type": "TweenPosition", "enabled": false}]},
    {"name": "Nurse", "rect_transform": {"anchored_position": [300, 0], "size": [100, 200]},
     "components": [{"type": "TweenPosition", "enabled": false}]},
    {"name": "Title", "rect_transform": {"anchored_position": [0, 250], "size": [500, 100]},
     "components": [{"type": "TweenScale", "enabled": false}]},
    {"name": "Half", "rect_transform": {"size": [40, 10]}, "components": [{"type": "Image", "enabled": false}]},
    {"name": "Closed", "rect_transform": {"size": [40, 10]}, "components": [{"type": "Image", "enabled": false}]},
    {"name": "Play", "rect_transform": {"anchored_position": [0, -250], "size": [200, 80]},
     "components": [{"type": "Image"}, {"type": "TweenScale", "enabled": false}, {"type": "Button",
       "on_click": [{"target": {"ref": "Canvas/Play", "component": "Mother_Module.PlayButtonScript"},
                     "method": "playBtn"}]},
                    {"type": "Mother_Module.PlayButtonScript", "loadingPanel": {"ref": "Canvas/Loading"}}]},
    {"name": "Rate", "rect_transform": {"anchored_position": [-400, -250], "size": [100, 80]},
     "components": [{"type": "Image"}, {"type": "TweenScale", "enabled": false}]},
    {"name": "More", "rect_transform": {"anchored_position": [400, -250], "size": [100, 80]},
     "components": [{"type": "Image"}, {"type": "TweenScale", "enabled": false}]},
    {"name": "Loading", "active": false, "rect_transform": {"size": [1280, 720]}}])",
                                                                                    R"(
  {"prefab": "MotherSoundBank"},
  {"name": "Menu", "components": [{"type": "Mother_Module.MainMenuManager"},
    {"type": "Mother_Module.eyeBlinkTitleScreen", "repeatRate": 2, "eyeHalfClose": {"ref": "Canvas/Half"},
     "eyeFullClose": {"ref": "Canvas/Closed"}},
    {"type": "Mother_Module.titleScreenAnimation", "Bed": {"ref": "Canvas/Bed"}, "Doctor": {"ref": "Canvas/Doctor"},
     "Nurse": {"ref": "Canvas/Nurse"}, "Title": {"ref": "Canvas/Title"}, "button1": {"ref": "Canvas/Play"},
     "button2": {"ref": "Canvas/Rate"}, "button3": {"ref": "Canvas/More"}}]})"));

// Needs no camera, canvas or event system: its test reads only saved keys, the clock and the
// scene's name.
const std::string& kSplash = kittest::fixture(
    "mother/splash",
    R"({"objects": [{"name": "Splash", "components": [{"type": "Mother_Module.SplashManager"}]}]})");

// Loading is left to each test instead of SetUp, so that preferences or the build list can be set
// before the scene's scripts start.
class MotherMenu : public mothertest::MotherTest {
  protected:
    void load() {
        // The empty scene gives Play somewhere to go, and its name is what the Play test waits
        // for.
        sim.assets().add_scene_text("SelectionScreen", R"({"objects": []})");
        ASSERT_TRUE(sim.load_json(kMenu, "MotherMenu"));
    }
    template <class T>
    bool on(const std::string& path) {
        // For a tween, enabled means playing: the title's is on at 0.86 s and off again at 1.23 s,
        // once it has finished.
        return component<T>(path).enabled();
    }
};

TEST_F(MotherMenu, TheMusicPlaysOnlyWhereItIsSwitchedOn) {
    // The value is both the saved setting and the expected number of plays: 1 should add one, 0
    // none. The count runs on across both loads, hence the difference from before.
    for (int music : {1, 0}) {
        SCOPED_TRACE(music);
        sim.prefs().set_int("musictoggle", music);
        int before = plays("MotherMusic");
        load();
        sim.frames(2);
        EXPECT_EQ(plays("MotherMusic") - before, music);
    }
}

TEST_F(MotherMenu, TheTitleBringsInBedDoctorNurseTitleAndButtonsInTurn) {
    load();
    using engine::TweenPosition;
    using engine::TweenScale;
    // 0.32 s is just short of the doctor's start at 0.343 s, so the bed is seen moving while the
    // doctor still waits.
    sim.run(0.32);
    EXPECT_TRUE(on<TweenScale>("Canvas/Bed"));
    EXPECT_FALSE(on<TweenPosition>("Canvas/Doctor"));
    sim.run(0.12);  // 0.44 s: doctor at 0.343 s, nurse at 0.413 s
    EXPECT_TRUE(on<TweenPosition>("Canvas/Doctor"));
    EXPECT_TRUE(on<TweenPosition>("Canvas/Nurse"));
    EXPECT_FALSE(on<TweenScale>("Canvas/Title"));
    sim.run(0.42);  // 0.86 s: the title grows at 0.843 s
    EXPECT_TRUE(on<TweenScale>("Canvas/Title"));
    sim.run(0.37);  // 1.23 s: and stops at 1.193 s
    EXPECT_FALSE(on<TweenScale>("Canvas/Title"));
    EXPECT_FALSE(on<TweenScale>("Canvas/Play"));
    sim.run(0.22);  // 1.45 s: the buttons at 1.413 s
    // The three buttons share one start time, so a single moment after it serves for all of them.
    for (const char* b : {"Canvas/Play", "Canvas/Rate", "Canvas/More"})
        EXPECT_TRUE(on<TweenScale>(b)) << b;
}

TEST_F(MotherMenu, TheCharacterBlinksAtItsRepeatRate) {
    load();
    sim.run(0.55);  // the first blink at 0.5 s: half lids 0.1 s later, closed 0.2 s later
    EXPECT_FALSE(shown("Canvas/Half"));
    sim.run(0.1);
    EXPECT_TRUE(shown("Canvas/Half"));
    sim.run(0.1);
    EXPECT_TRUE(shown("Canvas/Closed"));
    sim.run(0.2);  // 0.95 s: open again
    EXPECT_FALSE(shown("Canvas/Closed"));
    EXPECT_FALSE(shown("Canvas/Half"));
    // 2.65 s in all: the half lids come at 2.6 s and the closed ones at 2.7 s, so the check falls
    // between the two.
    sim.run(1.7);  // the next blink at 2.5 s
    EXPECT_TRUE(shown("Canvas/Half"));
}

TEST_F(MotherMenu, PlayShowsTheLoadingPanelOnceAndLeavesForTheSelectionScreenThreeSecondsLater) {
    load();
    // Two seconds take the test past the buttons' start at 1.413 s before Play is tapped.
    sim.run(2);
    int clicks = plays("MotherPlayButton");
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Play"));
    // Read once the first tap has returned, so the time spent on the second tap counts towards the
    // three seconds.
    double tapped = sim.time();
    EXPECT_TRUE(active("Canvas/Loading"));
    EXPECT_FALSE(component<engine::Button>("Canvas/Play").interactable);
    EXPECT_EQ(plays("MotherPlayButton") - clicks, 1);
    // The tap's result is ignored on purpose; the unchanged sound count is the proof that the
    // disabled button did nothing.
    engine::testing::tap(sim, "Canvas/Play");  // no longer answers
    EXPECT_EQ(plays("MotherPlayButton") - clicks, 1);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "SelectionScreen"; }, 4));
    EXPECT_NEAR(sim.time() - tapped, 3, 0.05);
}

TEST_F(MotherMenu, TheSplashWritesTheFirstLaunchKeysAndLeavesForTheSecondSceneAfterFourSeconds) {
    // The order matters: the scene loaded below bears the first name, and the splash must move on
    // to the entry after it.
    sim.assets().set_build_list({"MotherSplash", "Second"});
    sim.assets().add_scene_text("Second", R"({"objects": []})");
    ASSERT_TRUE(sim.load_json(kSplash, "MotherSplash"));
    double start = sim.time();
    // One frame is enough for the keys to be written; they do not wait for the four seconds to
    // pass.
    sim.frames(1);
    EXPECT_EQ(key("musictoggle"), 1);
    EXPECT_EQ(key("soundtoggle"), 1);
    EXPECT_EQ(key("gameplay-0"), 1);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "Second"; }, 5));
    EXPECT_NEAR(sim.time() - start, 4, 0.05);
}

}  // namespace
