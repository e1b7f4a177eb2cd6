// The transplant scene's frame: the popup host's timings, the count-down of level 8 and the level end's
// interstitial after the scene change.
#include <string>
#include <vector>

#include "engine/testing/SimInput.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Fade.h"
#include "heart/tests/HeartTestSupport.h"
#include "heart/transplant/GpTimer.h"
#include "heart/transplant/HS_PopupManager.h"
#include "heart/transplant/HS_Tools.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

class Transplant : public HeartTest {
  protected:
    void open(int level) {
        bootInto("5_HeartTransplant", level);
        sim.run(1.6);
    }
    void start() { ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Story/StoryPanel/StartButton")); }
    bool fading() { return frame::Fade::_Fade->imgOfFade->enabled(); }
};

struct Opening {
    int level;
    std::vector<const char*> popups;
    double fadeFrom;  // when the fade begins after the start button
    double shownBy;   // the popups are on by then, and not before `fadeFrom` + its wait
    const char* name;
};

class SubGameOpening : public Transplant, public ::testing::WithParamInterface<Opening> {};

TEST_P(SubGameOpening, OpensItsPopupsUnderTheFadeAndTakesTheShadowOff) {
    const Opening& o = GetParam();
    open(o.level);
    start();
    if (o.fadeFrom > 0) {
        sim.run(o.fadeFrom - 0.1);
        EXPECT_FALSE(fading()) << "nothing yet";
    }
    for (const char* p : o.popups)
        EXPECT_FALSE(active(p)) << p;
    sim.run(o.shownBy - (o.fadeFrom > 0 ? o.fadeFrom - 0.1 : 0));
    EXPECT_TRUE(fading());
    for (const char* p : o.popups)
        EXPECT_TRUE(active(p)) << p;
    EXPECT_FALSE(component<HS_Tools>("Canvas/Surgery")._blackShadowRUN->active_self());
    EXPECT_FALSE(component<HS_Tools>("Canvas/Surgery").tool) << "no tool of the chain is brought";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SubGameOpening,
    ::testing::Values(Opening{5, {"Canvas/HeartBlockPopup"}, 0, 0.1, "Level5HeartBlock"},
                      Opening{6, {"Canvas/AortaValvePopup"}, 0.5, 1.3, "Level6AortaValve"},
                      Opening{7,
                              {"Canvas/HeartRepair1", "Canvas/HeartRepair2", "Canvas/HeartRepair3"},
                              0,
                              0.8,
                              "Level7HeartRepair"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transplant, TheHostOpensNothingForALevelWithoutASubGame) {
    open(4);
    component<HS_PopupManager>("Canvas/Surgery").OpenPopup();
    sim.run(1.5);
    EXPECT_FALSE(fading());
    for (const char* p : {"Canvas/HeartBlockPopup", "Canvas/AortaValvePopup", "Canvas/HeartRepair1"})
        EXPECT_FALSE(active(p)) << p;
}

class CountDown : public Transplant {
  protected:
    GpTimer& clock() { return component<GpTimer>("Canvas/TimerHolder/GpTimer"); }
};

// From 220 s, one tick a second, the first 2.1 s after the bar comes in; at zero the game-over panel, over a
// dim that takes the taps meant for the level and its corner buttons.
TEST_F(CountDown, TicksOnceASecondAndBringsTheGameOverPanelAtZero) {
    open(8);
    clock().BringBar();
    sim.run(2.05);
    EXPECT_EQ(clock().timer, 220);
    sim.run(0.1);
    EXPECT_EQ(clock().timer, 219);
    sim.run(3);
    EXPECT_EQ(clock().timer, 216);
    EXPECT_EQ(component<engine::Text>("Canvas/TimerHolder/GpTimer/Time").text, "03 : 36");
    clock().timer = 1;
    sim.run(2.5);
    EXPECT_GT(object("Canvas/GameOverPanel").transform().local_scale().x, 0.9f);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/HeartSettings/Pause"));
    sim.run(0.3);
    EXPECT_FALSE(active("Canvas/HeartSettings/ResumeOverlay")) << "the pause under the dim";
    clock().RewardedVideoComplete();
    sim.run(1.0);
    EXPECT_EQ(clock().timer, 60) << "the video gives 60 s";
    EXPECT_LT(object("Canvas/GameOverPanel").transform().local_scale().x, 0.1f);
}

// Done asks for the interstitial 1.5 s after the click, though the next scene is up at 0.8 s.
TEST_F(Transplant, TheInterstitialComesAfterTheNextSceneHasLoaded) {
    open(4);
    component<HS_Tools>("Canvas/Surgery").ShowWellDonePopup();
    sim.run(4);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/LevelComplete/CompletePopup/DoneButton"));
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "GPSelectionScreen"; }, 1.2));
    EXPECT_FALSE(sim.trace().has("ad", "max.interstitial.show"));
    sim.run(1.0);
    EXPECT_TRUE(sim.trace().has("ad", "max.interstitial.show"));
}

}  // namespace
