/*
 * Follows the height of the rate popup's panel frame by frame to check how it slides away and when
 * it returns. The panel rests at 0 and waits at -1200 below the screen; Later brings it back after
 * a random wait, Rate for good sends it away. Times are simulated seconds, so waits of minutes
 * cost only frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Transform.h"
#include "engine/testing/SimInput.h"
#include "services/RatePopuUp.h"
#include "services/tests/FirstSceneFixture.h"

namespace {

using services_testing::FirstSceneTest;

class SlidingRatePopup : public FirstSceneTest {
  protected:
    void bootPopup() {
        bootWith(R"({"prefab": "RatePopup"})");
        // Keeps the popup alive through scene changes, since the tests run on for minutes of game
        // time.
        engine::dont_destroy_on_load(*sim.find("RatePopup"));
    }
    float panelY() { return sim.find("RatePopup/Panel")->transform().local_position().y; }
    // Game time when the panel first starts to rise from below the screen, or -1.
    float riseTime(float within) {
        // The panel must already be down at -1200 when this is called; from any height above -1199
        // the first frame would count as the rise.
        float start = sim.time();
        while (sim.time() - start < within) {
            sim.frames(1);
            if (panelY() > -1199) return sim.time();
        }
        return -1;
    }
    // Slide-ins seen within the time: only they rise past 150 on their way to 400 (a slide-away lifts to 100
    // at most).
    int appearances(float within) {
        int n = 0;
        // Remembers the last frame, so a slide-in counts once, when it crosses 150 upwards,
        // however many frames it stays above.
        bool high = false;
        float start = sim.time();
        while (sim.time() - start < within) {
            sim.frames(1);
            bool nowHigh = panelY() > 150;
            if (nowHigh && !high) ++n;
            high = nowHigh;
        }
        return n;
    }
};

TEST_F(SlidingRatePopup, LaterSlidesAwayAndBackAfter100To149Seconds) {
    bootPopup();
    ASSERT_TRUE(engine::testing::tap(sim, "RatePopup/Panel/LaterButton"));
    float pressed = sim.time();
    sim.run(0.6);
    EXPECT_GT(panelY(), 0) << "first a lift";
    sim.run(1.0);
    EXPECT_NEAR(panelY(), -1200, 0.5) << "then down below the screen";
    float rise = riseTime(160);
    ASSERT_GT(rise, 0);
    // The wait of 100 to 149 s plus 2.15 s of other time gives 102.15 to 151.15 s after the press;
    // 0.1 s is allowed for frame steps.
    EXPECT_GE(rise - pressed, 102.15f - 0.1f);
    EXPECT_LE(rise - pressed, 151.15f + 0.1f);
    sim.run(1);
    EXPECT_NEAR(panelY(), 0, 0.5) << "back in place";
    EXPECT_EQ(appearances(200), 0) << "one appearance per press";
    EXPECT_NEAR(panelY(), 0, 0.5);
}

TEST_F(SlidingRatePopup, RateOpensTheStorePageAndThePopupNeverComesBack) {
    bootPopup();
    ASSERT_TRUE(engine::testing::tap(sim, "RatePopup/Panel/RateButton"));
    ASSERT_FALSE(services->open_url().opened().empty());
    EXPECT_EQ(services->open_url().opened().back(), services->ids().rate_page);
    EXPECT_EQ(sim.prefs().get_int("RateClicked"), 1);
    sim.run(2);
    // 200 s is well beyond the longest return of 151.15 s, so -1 here means that no return is
    // pending.
    EXPECT_LT(riseTime(200), 0);
    EXPECT_NEAR(panelY(), -1200, 0.5);
}

TEST_F(SlidingRatePopup, TwoLaterPressesDuringTheWaitBringItBackTwice) {
    bootPopup();
    ASSERT_TRUE(engine::testing::tap(sim, "RatePopup/Panel/LaterButton"));
    // After 5 s the panel is down and the first wait of at least 100 s is still running.
    sim.run(5);
    // Bound to the button, which is below the screen by now.
    sim.find("RatePopup")->get_component<services::RatePopuUp>()->Later();
    // Long enough even for two full returns one after the other: 2 * 151.15 = 302.3 s.
    EXPECT_EQ(appearances(320), 2);
}

}  // namespace
