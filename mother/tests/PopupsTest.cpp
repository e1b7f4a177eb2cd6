/*
 * Drives the mother module's exit and pause popups through their click handlers and checks the
 * time scale, the popups' active state and the static flags they share with each other. The
 * simulation steps the clock, so the checks sit just before and just after a delay ends. Every
 * test starts one frame after its scene has loaded, which matters because the exit popup behaves
 * differently early in a scene.
 */
#include <string>

#include "engine/Time.h"
#include "frame/Exit_HeartInjection.h"
#include "mother/frame/Exit.h"
#include "mother/frame/Pause.h"
#include "mother/tests/MotherTestSupport.h"

namespace {

using Mother_Module::Exit;
using Mother_Module::Pause;

const std::string kScene = mothertest::canvas_scene(
    R"([{"prefab": "MotherPause"}, {"prefab": "MotherExit"}])", R"({"prefab": "MotherSoundBank"})");

class MotherPopups : public mothertest::MotherTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sim.load_json(kScene));
        sim.frames(1);
    }
    Exit& exit() { return component<Exit>("Canvas/MotherExit"); }
    Pause& pause() { return component<Pause>("Canvas/MotherPause"); }
    float scale() { return engine::Time::time_scale(); }
};

// The first click, one frame after loading, shows the popup without a freeze. After 3 s the same
// click does freeze, but on the next frame, so the scale still reads 1 right after the call.
TEST_F(MotherPopups, TheExitPopupFreezesTheGameOnlyOnceItsSceneHasSettled) {
    exit().ExitClicked();
    sim.frames(2);
    EXPECT_TRUE(active("Canvas/MotherExit/ExitPopupParent"));
    EXPECT_EQ(scale(), 1);  // within exitDelay of the scene's start
    exit().NoClick();
    sim.run(3);
    EXPECT_FALSE(Exit::stopAtLoading);
    exit().ExitClicked();
    EXPECT_EQ(scale(), 1);
    sim.frames(1);
    EXPECT_EQ(scale(), 0);
    // No without the pause popup unfreezes at once and takes the popup away 0.21 s later.
    exit().NoClick();
    EXPECT_EQ(scale(), 1);
    sim.run(0.2);
    EXPECT_TRUE(active("Canvas/MotherExit/ExitPopupParent"));
    sim.run(0.05);
    EXPECT_FALSE(active("Canvas/MotherExit/ExitPopupParent"));
}

// With the pause popup up, No takes the exit popup away between 0.45 and 0.55 s later. The scale
// is 0 throughout, so a wait counted in scaled time would not end.
TEST_F(MotherPopups, NoUnderThePausePopupClosesTheExitPopupOnRealTimeAndKeepsTheGameFrozen) {
    sim.run(3.1);
    pause().PauseClicked();
    sim.run(0.3);
    EXPECT_EQ(scale(), 0);
    exit().ExitClicked();
    sim.frames(2);
    exit().NoClick();
    sim.run(0.45);
    EXPECT_TRUE(active("Canvas/MotherExit/ExitPopupParent"));
    sim.run(0.1);
    EXPECT_FALSE(active("Canvas/MotherExit/ExitPopupParent"));
    EXPECT_EQ(scale(), 0);
}

TEST_F(MotherPopups, PauseFreezesAfterItsScaleInAndResumeEndsTheFreezeEvenWithinIt) {
    // The first round resumes after the freeze has landed, the second before it, where the pending
    // freeze has to be dropped.
    for (float resume_after : {0.5f, 0.1f}) {
        SCOPED_TRACE(resume_after);
        pause().PauseClicked();
        EXPECT_TRUE(Exit::stopExitPopUp);
        sim.run(0.15);
        EXPECT_EQ(scale(), 1);
        sim.run(resume_after - 0.15f);
        EXPECT_EQ(scale(), resume_after > 0.2f ? 0 : 1);
        pause().ResumeClick();
        EXPECT_EQ(scale(), 1);
        EXPECT_FALSE(Exit::stopExitPopUp);
        sim.run(0.45);
        EXPECT_TRUE(active("Canvas/MotherPause/PausePopupParent"));
        EXPECT_EQ(scale(), 1);  // a freeze still pending from the opening would strike here
        sim.run(0.1);
        EXPECT_FALSE(active("Canvas/MotherPause/PausePopupParent"));
    }
}

TEST_F(MotherPopups, HomeUnfreezesAndOpensTheSelectionScreenByItsBuildIndex) {
    pause().PauseClicked();
    sim.run(0.3);
    EXPECT_EQ(scale(), 0);
    // Cleared first, so that reading true below proves Home set it.
    frame::Exit_HeartInjection::stopAtLoading = false;
    pause().Home();
    EXPECT_EQ(scale(), 1);
    EXPECT_TRUE(Exit::stopAtLoading);
    EXPECT_TRUE(frame::Exit_HeartInjection::stopAtLoading);
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "SelectionScreen_Mother");
}

}  // namespace
