/*
 * Plays the ways the vaccination center opens in the hub, by its countdown or a rewarded video,
 * what the open center leads to, and the event offer that slides open in the hub. The tests set
 * prefs or settings, boot to the menu, enter the hub, and then compare sim time, active objects
 * and the _VaccinationCenterOpen mark with the expected steps. The center kept in Instance
 * outlives its scene and holds the running time, while the panel objects belong to the hub loaded
 * at the moment.
 */
#include <string>
#include <vector>

#include "engine/testing/SimInput.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/EventOffer.h"
#include "frame/VaccinationCenter.h"
#include "frame/tests/FrameTestSupport.h"
#include "tests/CaseName.h"

namespace {

using frametest::FrameTest;

class Vaccination : public FrameTest {
  protected:
    // After a second visit to the hub this is still the first visit's center, not the one the new
    // scene brought.
    frame::VaccinationCenter& center() { return *frame::VaccinationCenter::Instance; }
    // component throws when the timer is not active, so the hub must be loaded and the center
    // still locked.
    std::string timer() { return component<engine::Text>("Canvas/VaccinationPanel/LockObjects/Timer").text; }
    bool centerUsable() {
        return component<engine::Button>("Canvas/VaccinationPanel/CenterButton").interactable;
    }
    // The hub with the avatar chosen and the first-time event popup put away.
    void enterQuietHub() {
        sim.prefs().set_int("AvatarSelected", 1);
        bootToMenu();
        enterHub();
        object("Canvas/FirstTimePopUp").set_active(false);
    }
    // The scene was asked for: loaded, or reported missing while its hospital is not built.
    bool askedFor(const std::string& scene) {
        return sim.scene() == scene || sim.logged("Scene '" + scene + "' couldn't be loaded");
    }
    frame::EventOffer& offer() { return component<frame::EventOffer>("Canvas/EventOffer"); }
    bool arrowUsable() { return component<engine::Button>("Canvas/EventOffer/Arrow").interactable; }
    bool arrowPulses() { return component<engine::TweenScale>("Canvas/EventOffer/Arrow").enabled(); }
    // The sprite's name tells the arrow's two looks apart, so tests compare names and need not
    // know them.
    std::string arrow() { return component<engine::Image>("Canvas/EventOffer/Arrow").sprite.name(); }
};

TEST_F(Vaccination, TheUnlockAnimationEndsInPlayNowWhichStartsTheInjectionLevels) {
    // With the mark already set, the center button can be pressed as soon as the hub is there.
    sim.prefs().set_int("_VaccinationCenterOpen", 1);
    sim.prefs().set_int("AvatarSelected", 1);
    bootToMenu();
    enterHub();
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/VaccinationPanel/CenterButton"));
    const std::string screen = "Canvas/UnlockComplete/";
    std::string why;
    ASSERT_TRUE(engine::testing::tap(sim, screen + "UnlockButton", &why)) << why;
    // Start of the clock for the steps listed below: 0.5 + 0.3 + 1 + 0.6 + 0.4 + 0.2 = 3.0 s.
    const float unlocked = sim.time();
    EXPECT_FALSE(active(screen + "UnlockButton"));
    // Ribbons 0.5 s, the glass box turns for 0.3 s and 1 s more, rises 0.6 s, and grows 0.4 s and 0.2 s more.
    ASSERT_TRUE(sim.until([&] { return active(screen + "PlayNow"); }, 4));
    EXPECT_NEAR(sim.time() - unlocked, 3.0f, 0.06f);
    EXPECT_TRUE(component<engine::TweenRotation>(screen + "GlassBox").enabled());
    EXPECT_TRUE(component<engine::TweenPosition>(screen + "GlassBox").enabled());

    // Earlier parts of the run may have shown interstitials too, so what matters is a rise above
    // this count.
    int interstitials = traced("ad", "max.interstitial.show");
    ASSERT_TRUE(engine::testing::tap(sim, screen + "PlayNow"));
    const float pressed = sim.time();
    EXPECT_FALSE(active(screen + "PlayNow"));
    // The building's half second, then the level path's way out: loading panel, 1 s, interstitial, 2 s.
    ASSERT_TRUE(sim.until([&] { return active("Canvas/LoadingPanel"); }, 1));
    // The three checks count from the same press: 0.5 s, then 0.5 + 1 = 1.5 s, then 1.5 + 2 = 3.5
    // s.
    EXPECT_NEAR(sim.time() - pressed, 0.5f, 0.05f);
    ASSERT_TRUE(sim.until([&] { return traced("ad", "max.interstitial.show") > interstitials; }, 1.5));
    EXPECT_NEAR(sim.time() - pressed, 1.5f, 0.05f);
    ASSERT_TRUE(sim.until([&] { return askedFor("Injection"); }, 2.5));
    EXPECT_NEAR(sim.time() - pressed, 3.5f, 0.05f);
}

TEST_F(Vaccination, TheOfferSlidesOpenFourSecondsAfterTheHubStartsAndItsArrowWaitsForTheSlide) {
    enterQuietHub();
    const float entered = sim.time();
    ASSERT_TRUE(sim.until([&] { return offer().Opened; }, 5));
    EXPECT_NEAR(sim.time() - entered, 4.0f, 0.05f);
    EXPECT_FALSE(arrowUsable());
    EXPECT_FALSE(arrowPulses());
    // Taken while the panel moves: the picture does not change until the slide is done, so this is
    // still the closed look.
    const std::string closedArrow = arrow();
    // Pressing the arrow while the panel moves does nothing.
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/EventOffer/Arrow"));
    EXPECT_TRUE(offer().Opened);
    ASSERT_TRUE(sim.until([&] { return arrowUsable(); }, 1));
    // 4.0 + (0.5 - 0.2) + 0.3 + 0.2 = 4.8 s: the button starts 0.2 s before the bar is finished.
    EXPECT_NEAR(sim.time() - entered, 4.8f, 0.06f) << "bar 0.5 s less 0.2, button 0.3 s and 0.2 more";
    EXPECT_NE(arrow(), closedArrow);
    EXPECT_NEAR(object("Canvas/EventOffer/OfferBar").transform().local_scale().x, 1, 0.01f);

    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/EventOffer/Arrow"));
    EXPECT_FALSE(offer().Opened);
    ASSERT_TRUE(sim.until([&] { return arrowUsable(); }, 1.5));
    EXPECT_EQ(arrow(), closedArrow);
    EXPECT_TRUE(arrowPulses());
}

TEST_F(Vaccination, TheOfferStaysShutUntilAnAvatarIsChosen) {
    bootToMenu();
    enterHub();
    // A second more than the four the offer needs when an avatar is chosen.
    sim.run(5);
    EXPECT_FALSE(offer().Opened);
}

struct VideoCase {
    const char* name;
    bool videoLoads;
    bool opens;
};

class VaccinationVideo : public Vaccination, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VaccinationVideo, AWatchedVideoOpensTheCenterAndAMissingOneSaysSo) {
    // Has to come before enterQuietHub, whose boot hands the settings to the simulated services.
    settings.max.format(platform::AdFormat::Rewarded).load_succeeds = GetParam().videoLoads;
    enterQuietHub();
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/VaccinationPanel/LockObjects/WatchVideoButton"));
    EXPECT_EQ(traced("analytics", "LevelDesigne"), 1);
    sim.run(4);
    EXPECT_EQ(prefs("_VaccinationCenterOpen"), GetParam().opens ? 1 : 0);
    EXPECT_EQ(centerUsable(), GetParam().opens);
    EXPECT_EQ(active("Canvas/VaccinationPanel/UnlockEffect"), GetParam().opens);
    EXPECT_EQ(active("Canvas/EventOffer"), !GetParam().opens);
    EXPECT_EQ(active("VideoUnavailable/Popup"), !GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Rewarded, VaccinationVideo,
                         ::testing::Values(VideoCase{"Watched", true, true},
                                           VideoCase{"NoVideo", false, false}),
                         case_name::ByName());

TEST_F(Vaccination, CountdownRunsOnInOtherScenesAndIsKeptByTheFirstCenter) {
    bootToMenu();
    enterHub();
    frame::VaccinationCenter* first = frame::VaccinationCenter::Instance.get();
    ASSERT_NE(first, nullptr);
    sim.run(2);
    sim.engine().load_scene("MainMenu");
    sim.run(3);
    enterHub();
    // The hub's new center stays an ordinary object of its scene; the first one keeps counting.
    EXPECT_EQ(frame::VaccinationCenter::Instance.get(), first);
    // Two seconds in the hub and three in the menu bring 300 down to 295, shown as 04:55; the
    // margin covers the few frames spent entering the hub.
    EXPECT_NEAR(center().TotalTime, 295, 0.1);
    EXPECT_EQ(engine::Engine::current().find_objects_of_type<frame::VaccinationCenter>().size(), 2u);
    sim.frames(1);
    EXPECT_EQ(timer(), "04:55");
}

TEST_F(Vaccination, RunningOutElsewhereOpensTheCenterOnTheFirstHubFrame) {
    bootToMenu();
    enterHub();
    // One second left and two spent in the menu: the time runs out while the hub's panel is not
    // loaded.
    center().TotalTime = 1;
    sim.engine().load_scene("MainMenu");
    sim.run(2);
    // Running out does not set the mark by itself; that waits until the hub is entered again.
    EXPECT_EQ(prefs("_VaccinationCenterOpen"), 0);
    enterHub();
    EXPECT_EQ(prefs("_VaccinationCenterOpen"), 1);
    EXPECT_TRUE(active("Canvas/VaccinationPanel/UnlockEffect"));
    EXPECT_TRUE(active("Canvas/VaccinationPanel/Ambulance"));
    EXPECT_FALSE(active("Canvas/VaccinationPanel/LockObjects"));
    EXPECT_TRUE(centerUsable());

    // Open for good: the next visit shows it usable at once, without the unlock effect.
    enterHub();
    EXPECT_TRUE(centerUsable());
    EXPECT_FALSE(active("Canvas/VaccinationPanel/UnlockEffect"));
    EXPECT_FALSE(active("Canvas/EventOffer"));
}

TEST_F(Vaccination, TimerShowsAValidMinutesAndSecondsText) {
    struct Case {
        float left;
        const char* text;
    };
    // Seconds round to the nearest whole second and carry into the minutes: never "00:60".
    const std::vector<Case> cases = {{59.7f, "01:00"},  {119.6f, "02:00"}, {61.2f, "01:01"},
                                     {299.9f, "05:00"}, {9.4f, "00:09"},   {0.2f, "00:00"}};
    bootToMenu();
    enterHub();
    for (const Case& c : cases) {
        // The frame takes its own 1/60 s off before the text is written, so it is added
        // beforehand; 59.7 then rounds to 60 and reads 01:00.
        center().TotalTime = c.left + 1.0f / 60.0f;
        sim.frames(1);
        EXPECT_EQ(timer(), c.text) << c.left;
    }
}

}  // namespace
