/*
 * Drives the main screen in a simulated engine and compares what it does, frame by frame, with
 * expected times, positions and pictures. Most tests enter through open(), which boots to the menu
 * first and then loads the screen. The moment the screen starts is stored, and since() measures
 * from it, so the expected times do not depend on how long the boot took. The time tolerances
 * leave room for events that land on whole frames.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/ButterFly.h"
#include "frame/Fade.h"
#include "frame/PlayButtonMovingIn.h"
#include "frame/PlayButtonScaling.h"
#include "frame/QuitBtn.h"
#include "frame/tests/FrameTestSupport.h"
#include "heart/frame/SoundController.h"
#include "services/Tavrisk.h"

namespace {

using frametest::FrameTest;

const std::string kBar = "Canvas/BottomBar/";
// In the order the hops peak: the first test pairs these by index with its table of expected
// times, so the two must be reordered together.
const char* kHops[] = {"RateButton", "MoreButton", "MusicButton"};

class MainScreenTest : public FrameTest {
  protected:
    // The screen as the eye hospital's splash reaches it: after the main menu has started the services.
    void open() {
        bootToMenu();
        enterMainScreen();
    }
    // Also called on its own by the music test, which needs objects in place before the screen
    // loads and enters the screen twice. Each call resets the start time.
    void enterMainScreen() {
        sim.engine().load_scene("MainScreen");
        sim.frames(1);
        ASSERT_EQ(sim.scene(), "MainScreen");
        sim.frames(1);  // the screen starts
        // Taken after the frame in which the screen starts, so since() is near 0 at its first
        // step.
        started = sim.time();
    }
    float since() const { return sim.time() - started; }
    float y(const std::string& button) { return object(kBar + button).transform().local_position().y; }
    std::string sprite(const std::string& path) { return component<engine::Image>(path).sprite.name(); }
    // Counts the trace entries for a clip whose action is "play", so entries with another action,
    // or none, are left out. The trace covers the whole run, so callers compare with a count taken
    // earlier.
    int plays(const std::string& clip) {
        int n = 0;
        for (auto& e : sim.trace().find("sound", clip))
            if (e.data.value("action", "") == "play") ++n;
        return n;
    }

    float started = 0;
};

TEST_F(MainScreenTest, RateMoreAndMusicHopInTurnThenThePlayButtonsHopIsEnabled) {
    open();
    std::map<std::string, float> peak, peakAt;
    float enabledAt = -1;
    auto& movingIn = component<frame::PlayButtonMovingIn>("Canvas/PlayButton");
    EXPECT_FALSE(movingIn.enabled());
    const engine::Vector3 play = object("Canvas/PlayButton").transform().local_position();
    // 1.6 s reaches past the last peak at 1.1 s and leaves that hop time to land.
    while (since() < 1.6f) {
        sim.frames(1);
        // The first sample is stored whatever its height; after that only a strictly higher one
        // replaces it, so peakAt keeps the earliest frame at the top.
        for (const char* b : kHops)
            if (!peak.count(b) || y(b) > peak[b]) {
                peak[b] = y(b);
                peakAt[b] = since();
            }
        // Only the first enabled frame is noted. If it never comes, the value stays -1 and the
        // check against 1.1 s fails.
        if (enabledAt < 0 && movingIn.enabled()) enabledAt = since();
    }
    // The peaks are 0.2 s apart, and the play button's component is enabled as the third one is
    // reached.
    const float expectedPeak[] = {0.7f, 0.9f, 1.1f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kHops[i]);
        EXPECT_NEAR(peak[kHops[i]], 18, 0.01f);
        EXPECT_NEAR(peakAt[kHops[i]], expectedPeak[i], 0.04f);
        EXPECT_FLOAT_EQ(y(kHops[i]), 0) << "each hop lands on its own place";
        EXPECT_EQ(object(kBar + kHops[i]).get_component<engine::TweenPosition>(), nullptr)
            << "a hop removes its tweens";
    }
    EXPECT_NEAR(enabledAt, 1.1f, 0.04f);
    EXPECT_EQ(object("Canvas/PlayButton").transform().local_position(), play) << "enabling it starts nothing";
}

TEST_F(MainScreenTest, PlayLeavesForTheHubThroughTheFadeAndTheLoadingPanelWithoutAnAd) {
    open();
    sim.run(2);
    // Taken before the press, so that only an interstitial shown on the way out can change the
    // count.
    int interstitials = traced("ad", "max.interstitial.show");
    ASSERT_TRUE(services::Tavrisk::Instance()->bannerBeingShown) << "the screen asks for its banner";
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/PlayButton"));
    const float pressed = sim.time();
    EXPECT_FALSE(component<engine::Button>("Canvas/PlayButton").interactable) << "it cannot be pressed twice";
    EXPECT_TRUE(frame::Fade::_Fade->imgOfFade->enabled()) << "the fade starts at once";

    ASSERT_TRUE(sim.until([&] { return active("Canvas/LoadingPanel"); }, 1));
    // The panel appears 0.7 s after the press and the hub about 1.2 s after that, which gives the
    // 1.9 s checked below.
    EXPECT_NEAR(sim.time() - pressed, 0.7f, 0.04f);
    EXPECT_TRUE(frame::QuitBtn::Instance()->isLoading);
    EXPECT_FALSE(services::Tavrisk::Instance()->bannerBeingShown);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "ModeSelection"; }, 2));
    EXPECT_NEAR(sim.time() - pressed, 1.9f, 0.05f);
    EXPECT_EQ(traced("ad", "max.interstitial.show"), interstitials) << "the way out shows no interstitial";
    // No heart bank on this road: no music, silent taps, and nothing else missing.
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(MainScreenTest, QuitThenNoLetsTheScreenGoOnWhereItStood) {
    open();
    // 0.65 s is just before the first hop's peak at 0.7 s, so a button is in mid-air when the
    // popup opens.
    sim.run(0.65);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/QuitPopup/QuitButton"));
    const float rate = y("RateButton");
    EXPECT_TRUE(active("Canvas/QuitPopup/QuitPopupRoot"));
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 0);
    // The simulation steps on while game time stands at scale 0. Had the screen's clock kept
    // running, 2 s would have taken it past the enabling at 1.1 s.
    sim.run(2);
    EXPECT_NEAR(y("RateButton"), rate, 3) << "the hops stand still behind the popup";
    EXPECT_FALSE(component<frame::PlayButtonMovingIn>("Canvas/PlayButton").enabled());

    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/QuitPopup/QuitPopupRoot/Panel/No"));
    EXPECT_FALSE(active("Canvas/QuitPopup/QuitPopupRoot"));
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 1);
    // The screen resumes at about 0.65 s, so one more second covers the remaining hops and the
    // enabling.
    sim.run(1);
    for (const char* b : kHops)
        EXPECT_FLOAT_EQ(y(b), 0) << b;
    EXPECT_TRUE(component<frame::PlayButtonMovingIn>("Canvas/PlayButton").enabled());
}

TEST_F(MainScreenTest, TheHeartMusicPlaysTheOtherBanksAreSilencedAndTheMusicButtonStopsItWithoutTheKey) {
    // Not open(): the banks have to exist before the main screen loads, or it would find nothing
    // to silence.
    bootToMenu();
    // Hospitals visited before leave their banks behind.
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"prefab": "HeartSoundController"},
        {"name": "Dentist", "components": [{"type": "SoundController_Dentist"}]},
        {"name": "Eye", "components": [{"type": "SoundController_Eye"}]}]})",
                              "Hospitals"));
    sim.frames(2);
    ASSERT_TRUE(heart::SoundController::_sc);
    // Stopped first, so that music heard after the screen loads must have been started by the
    // screen.
    heart::SoundController::_sc->_bgMusic->stop();
    enterMainScreen();
    EXPECT_TRUE(heart::SoundController::_sc->_bgMusic->is_playing());
    EXPECT_FALSE(active("Dentist"));
    EXPECT_FALSE(active("Eye"));
    EXPECT_TRUE(active("HeartSoundController"));
    sim.run(1.5);
    ASSERT_TRUE(engine::testing::tap(sim, kBar + "MusicButton"));
    EXPECT_FALSE(heart::SoundController::_sc->_bgMusic->is_playing());
    // The button stops the source but leaves the setting on, which is why entering the screen
    // again can start the music.
    EXPECT_EQ(sim.prefs().get_int("keysound"), 1) << "the music key is not changed";

    // The next scene that plays the heart music brings it back.
    enterMainScreen();
    EXPECT_TRUE(heart::SoundController::_sc->_bgMusic->is_playing());
}

TEST_F(MainScreenTest, TheLogoBeatsFourteenFramesEveryOneAndAHalfSeconds) {
    open();
    const std::string logo = "Canvas/Logo";
    std::vector<std::string> shown;
    std::vector<float> at;
    std::string last = sprite(logo);
    // The second beat ends near 2.65 s and a third would first change the picture near 3.55 s, so
    // 3.3 s holds exactly two beats.
    while (since() < 3.3f) {
        sim.frames(1);
        if (sprite(logo) != last) {
            last = sprite(logo);
            // Keeps the part after the last slash. A name without a slash is kept whole, since
            // npos + 1 wraps to 0.
            shown.push_back(last.substr(last.rfind('/') + 1));
            at.push_back(since());
        }
    }
    // Frame 1 is showing already, so each beat changes the picture 12 times: up to 7, and down to 1.
    const std::vector<std::string> beat = {"2", "3", "4", "5", "6", "7", "6", "5", "4", "3", "2", "1"};
    std::vector<std::string> twoBeats = beat;
    twoBeats.insert(twoBeats.end(), beat.begin(), beat.end());
    ASSERT_EQ(shown, twoBeats);
    EXPECT_NEAR(at[0], 0.55f, 0.04f);
    EXPECT_NEAR(at[11], 1.15f, 0.06f) << "a beat lasts 0.7 s";
    // Index 12 is the first change of the second beat: 0.55 + 1.5 = 2.05 s.
    EXPECT_NEAR(at[12], 2.05f, 0.06f) << "and the next begins 1.5 s after the last";
}

TEST_F(MainScreenTest, TheButterflyFlapsEveryTenthOfASecond) {
    open();
    const std::string fly = "Canvas/ButterFly";
    const std::string up = component<frame::ButterFly>(fly).a.name(),
                      down = component<frame::ButterFly>(fly).b.name();
    ASSERT_NE(up, down);
    ASSERT_EQ(sprite(fly), up);
    std::vector<float> flips;
    std::string last = sprite(fly);
    while (since() < 1.05f) {
        sim.frames(1);
        if (sprite(fly) != last) {
            // A change must go to the other of the two pictures; a third picture would fail here.
            EXPECT_EQ(sprite(fly), last == up ? down : up);
            last = sprite(fly);
            flips.push_back(since());
        }
    }
    // Flips at about 0.2, 0.3 and so on up to 1.0 s make nine before the loop ends at 1.05 s, with
    // eight gaps of 0.1 s between them.
    ASSERT_EQ(flips.size(), 9u);
    EXPECT_NEAR(flips[0], 0.2f, 0.03f);
    EXPECT_NEAR(flips[8] - flips[0], 0.8f, 0.05f);
}

TEST_F(MainScreenTest, ThePlayButtonPulsesWithItsSoundUntilTheSoundIsStopped) {
    open();
    auto& pulse = component<frame::PlayButtonScaling>("Canvas/PlayButton");
    engine::GameObject& button = object("Canvas/PlayButton");
    int before = plays("PlayButtonWhoosh");
    pulse.PlayScalingPingPongStart();
    float widest = 0;
    // The scale is sampled in each frame because the pulse shrinks again, and a single look at the
    // end would miss its widest point.
    for (int frame = 0; frame < 20; ++frame) {
        sim.frames(1);
        widest = std::max(widest, button.transform().local_scale().x);
    }
    EXPECT_EQ(plays("PlayButtonWhoosh"), before + 1);
    EXPECT_NEAR(widest, 1.15f, 0.02f);
    sim.run(0.2);
    EXPECT_EQ(button.get_component<engine::TweenScale>(), nullptr) << "the pulse removes its tween";

    // The stop outlasts the call: the next pulse is started after it and must still be silent.
    pulse.StopSound();
    pulse.PlayScalingPingPongStart();
    sim.run(0.5);
    EXPECT_EQ(plays("PlayButtonWhoosh"), before + 1);
    // Enabling the component turns the sound back on.
    pulse.set_enabled(false);
    pulse.set_enabled(true);
    pulse.PlayScalingPingPongStart();
    sim.run(0.5);
    // Three pulses, two sounds: the first and the last are heard, the middle one is not.
    EXPECT_EQ(plays("PlayButtonWhoosh"), before + 2);
}

}  // namespace
