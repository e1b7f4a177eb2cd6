/*
 * Checks the injection module's sound controller and its splash against a simulated engine. The
 * music tests load a small scene, call the controller, and then compare the source's state with
 * the play entries in the trace, since a source that is playing does not tell whether it was
 * restarted. Saved keys are set directly or through the controller to show which of them mutes the
 * calls.
 */
#include <string>

#include "engine/input/Input.h"
#include "frame/InjectionSoundController.h"
#include "frame/tests/FrameTestSupport.h"
#include "kit/tests/Fixtures.h"

namespace {

using frametest::FrameTest;
using Music = Injection_Module::SoundController;

// The app music object with a few of its sources: a two-second bottle clip, a looping bubble, music, a tap.
const char* kMusic =
    R"({"objects": [{"name": "Music", "components": [{"type": "Injection_Module.SoundController",
    "_bgMusic": {"ref": "Music/Bg"}, "_injectionBottle": {"ref": "Music/Bottle"},
    "bubble": {"ref": "Music/Bubble"}, "_BtnButtonTap": {"ref": "Music/Tap"}}],
  "children": [
    {"name": "Bg", "components": [{"type": "AudioSource", "clip": {"name": "AppMusic", "music": true}, "loop": true}]},
    {"name": "Bottle", "components": [{"type": "AudioSource", "clip": {"name": "Bottle", "length": 2}}]},
    {"name": "Bubble", "components": [{"type": "AudioSource", "clip": "Bubble", "loop": true}]},
    {"name": "Tap", "components": [{"type": "AudioSource", "clip": "Tap"}]}]}]})";

class AppMusic : public FrameTest {
  protected:
    Music& open(bool soundOn) {
        // Set before the scene loads, so the controller already finds the key when it starts.
        sim.prefs().set_int("keysound", soundOn ? 1 : 0);
        install();
        EXPECT_TRUE(sim.load_json(kMusic, "Music"));
        // One frame lets the object start, which the multi-touch check relies on.
        sim.frames(1);
        return *Music::_instance;
    }
    // Counts the play entries of a clip since the test began and leaves out other sound actions,
    // such as stops.
    int plays(const std::string& clip) {
        int n = 0;
        for (auto& e : sim.trace().find("sound", clip))
            if (e.data.value("action", "") == "play") ++n;
        return n;
    }
    engine::AudioSource& source(const std::string& name) {
        return component<engine::AudioSource>("Music/" + name);
    }
};

TEST_F(AppMusic, TheInjectionBottleSoundDoesNotRestartWhileItPlays) {
    Music& music = open(true);
    EXPECT_FALSE(engine::Input::multi_touch_enabled()) << "the object turns multi-touch off when it starts";
    music.injectionBottleSound();
    sim.run(0.5);
    music.injectionBottleSound();
    EXPECT_EQ(plays("Bottle"), 1);
    EXPECT_NEAR(source("Bottle").time(), 0.5f, 0.05f) << "the clip goes on from where it was";
    // With the 0.5 s above this makes 2.5 s, past the end of the 2 s clip.
    sim.run(2);
    ASSERT_FALSE(source("Bottle").is_playing());
    music.injectionBottleSound();
    EXPECT_EQ(plays("Bottle"), 2) << "once over, it plays again";
}

TEST_F(AppMusic, WithTheMusicKeyOffEveryCallIsIgnoredStopsIncluded) {
    Music& music = open(true);
    music.PlayBubbleSound(true);
    ASSERT_TRUE(source("Bubble").is_playing());
    // Written straight to the saved keys, not through DisableBgMusic, so nothing stops the bubble
    // and the ignored calls can be seen.
    sim.prefs().set_int("keysound", 0);
    music.PlayBubbleSound(false);
    EXPECT_TRUE(source("Bubble").is_playing()) << "a stop is ignored too";
    sim.run(0.5);
    music.PlayBubbleSound(true);
    // Still the one play from before the key went off.
    EXPECT_EQ(plays("Bubble"), 1);
    music.injectionBottleSound();
    music.PlayButtonTapSound();
    EXPECT_EQ(plays("Bottle") + plays("Tap"), 0);
}

TEST_F(AppMusic, TheEffectsKeyIsWrittenButOnlyTheMusicKeyGates) {
    Music& music = open(true);
    music.DisableSFXsound();
    EXPECT_EQ(sim.prefs().get_int("SfxKeySound"), 0);
    music.PlayButtonTapSound();
    // The tap sounds although the effects key is 0, because the music key is still 1.
    EXPECT_EQ(plays("Tap"), 1);

    music.PlayBgMusic();
    music.DisableBgMusic();
    EXPECT_FALSE(source("Bg").is_playing());
    EXPECT_EQ(sim.prefs().get_int("keysound"), 0);
    // DisableBgMusic has set the music key to 0, so this call is ignored; EnableBgMusic below sets
    // it back to 1 and starts the music itself.
    music.PlayBgMusic();
    EXPECT_FALSE(source("Bg").is_playing());
    music.EnableBgMusic();
    EXPECT_TRUE(source("Bg").is_playing());
    EXPECT_EQ(sim.prefs().get_int("keysound"), 1);
}

// The injection hospital's splash: the first scene holds the app-wide splash, so it is played alone.
const std::string& kInjectionSplash = kittest::fixture(
    "frame/injection-splash",
    R"({"objects": [{"name": "Splash", "components": [{"type": "Injection_Module.SplashManager"}]}]})");

// The injection hospital's splash turns both sound keys on at every start, whatever the player chose.
TEST_F(FrameTest, InjectionSplashTurnsTheSoundOnAndLoadsTheSecondSceneAfterThreeAndAHalfSeconds) {
    // Both keys start at 0, so the 1s read below can only come from the splash.
    sim.prefs().set_int("keysound", 0);
    sim.prefs().set_int("SfxKeySound", 0);
    install();
    ASSERT_TRUE(sim.load_json(kInjectionSplash, "InjectionSplash"));
    // Taken before the first frame, so the measured 3.5 s includes the frame in which the splash
    // starts.
    const float loaded = sim.time();
    sim.frames(1);
    EXPECT_EQ(sim.prefs().get_int("keysound"), 1);
    EXPECT_EQ(sim.prefs().get_int("SfxKeySound"), 1);
    // The limit of 5 s leaves room beyond the expected 3.5 s, so a late change fails on the time
    // check below and not here.
    ASSERT_TRUE(sim.until([&] { return sim.scene() != "InjectionSplash"; }, 5));
    EXPECT_EQ(sim.scene(), "MainMenu") << "the second scene of the build list";
    EXPECT_NEAR(sim.time() - loaded, 3.5f, 0.05f);
}

}  // namespace
