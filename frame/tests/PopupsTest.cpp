/*
 * Drives the hub's exit and pause popups and the scene fade through simulated taps, back keys and
 * time. The popup tests boot the game, enter the hub, put its event popup away and then check
 * which popup is active and whether the time scale is 0 or 1. Both popups can freeze play, so
 * waits and measurements around them go by real time. The fade tests skip the boot and load a
 * small scene of their own, and the fade object outlives the scene that brought it.
 */
#include <string>

#include "engine/Time.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "frame/QuitBtn.h"
#include "frame/tests/FrameTestSupport.h"
#include "tests/CaseName.h"

namespace {

using frametest::FrameTest;

class Popups : public FrameTest {
  protected:
    // Needs bootToMenu first. The avatar mark is set before the hub loads, and the event popup is
    // hidden once it is there.
    void enterQuietHub() {
        sim.prefs().set_int("AvatarSelected", 1);
        enterHub();
        hideEventPopup();
    }
    void hideEventPopup() {
        if (engine::GameObject* popup = sim.find("Canvas/FirstTimePopUp")) popup->set_active(false);
    }
    double realTime() { return sim.engine().time().unscaled_time; }
    const std::string pause = "Canvas/PausePopup/";
    const std::string exitPopup = "Canvas/ExitPopup/ExitPopupParent";
};

// The roads into the hub that block the back key while they load: the main menu's Play and the pause
// popup's Home.
struct Road {
    const char* name;
    bool throughPauseHome;
};

class BackKeyBlock : public Popups, public ::testing::WithParamInterface<Road> {};

TEST_P(BackKeyBlock, TheBackKeyWaitsThreeSecondsAfterTheHubStarts) {
    sim.prefs().set_int("AvatarSelected", 1);
    bootToMenu();
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/PlayButton"));
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "ModeSelection"; }, 4));
    hideEventPopup();
    if (GetParam().throughPauseHome) {
        // Lets the first visit's three-second block run out, so the block checked later belongs to
        // the load that Home starts.
        sim.run(3.5);
        ASSERT_TRUE(engine::testing::tap(sim, pause + "PauseButton"));
        sim.run(0.5);
        ASSERT_TRUE(engine::testing::tap(sim, pause + "PausePopupParent/Popup/Home"));
        // The scene's name is the same before and after Home, so the second load is told by the
        // count in the trace.
        ASSERT_TRUE(sim.until([&] { return traced("scene", "ModeSelection") == 2; }, 1));
        EXPECT_EQ(engine::Time::time_scale(), 1.0f);
        hideEventPopup();
    }
    // Counted from the hub's start, 2.7 s falls inside the three-second block, and the next press
    // at about 3.2 s falls outside it.
    sim.run(2.7);
    engine::testing::back(sim);
    sim.frames(1);
    EXPECT_FALSE(active(exitPopup)) << "still blocked";
    sim.run(0.5);
    engine::testing::back(sim);
    sim.frames(2);
    EXPECT_TRUE(active(exitPopup));
    EXPECT_EQ(engine::Time::time_scale(), 0.0f) << "the open popup freezes play";
}

INSTANTIATE_TEST_SUITE_P(Hub, BackKeyBlock,
                         ::testing::Values(Road{"FromTheMainMenu", false},
                                           Road{"FromThePausePopupsHome", true}),
                         case_name::ByName());

TEST_F(Popups, NoWhileAPauseIsOpenClosesTheExitPopupAfterHalfARealSecondAndPlayStaysFrozen) {
    bootToMenu();
    enterQuietHub();
    sim.run(3.5);
    ASSERT_TRUE(engine::testing::tap(sim, pause + "PauseButton"));
    sim.run(0.5);
    ASSERT_EQ(engine::Time::time_scale(), 0.0f);
    engine::testing::back(sim);
    sim.run(0.3);
    ASSERT_TRUE(active(exitPopup));
    ASSERT_TRUE(engine::testing::tap(sim, exitPopup + "/Popup/No"));
    // Play time stands still here, so the half second is measured on the unscaled clock; 0.04
    // allows for a couple of frames.
    const double no = realTime();
    EXPECT_EQ(engine::Time::time_scale(), 0.0f);
    ASSERT_TRUE(sim.until([&] { return !active(exitPopup); }, 1));
    EXPECT_NEAR(realTime() - no, 0.5, 0.04);
    EXPECT_EQ(engine::Time::time_scale(), 0.0f) << "the pause still holds the game";
    EXPECT_TRUE(active(pause + "PausePopupParent"));

    ASSERT_TRUE(engine::testing::tap(sim, pause + "PausePopupParent/Popup/Resume"));
    EXPECT_EQ(engine::Time::time_scale(), 1.0f);
}

// Back, No, and back again while No's hide is still pending: the reopened popup stays, and its own No gives
// back a live hub whose buttons lead on.
class BackNoBack : public Popups, public ::testing::WithParamInterface<double> {};

TEST_P(BackNoBack, TheReopenedPopupStaysAndItsNoGivesTheScreenBack) {
    bootToMenu();
    enterQuietHub();
    sim.run(3.5);
    engine::testing::back(sim);
    sim.frames(2);
    ASSERT_TRUE(active(exitPopup));
    ASSERT_TRUE(engine::testing::tap(sim, exitPopup + "/Popup/No"));
    sim.run(GetParam());
    engine::testing::back(sim);
    sim.frames(2);
    // Runs past the moment the first hide was due: with a wait of 0.1 s, about 0.6 s have gone by
    // since the first No.
    sim.run(0.5);
    EXPECT_TRUE(active(exitPopup)) << "the first No's hide closed the reopened popup";
    EXPECT_EQ(engine::Time::time_scale(), 0.0f);

    ASSERT_TRUE(engine::testing::tap(sim, exitPopup + "/Popup/No"));
    sim.run(0.5);
    EXPECT_FALSE(active(exitPopup));
    EXPECT_EQ(engine::Time::time_scale(), 1.0f);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Modes/Mode1Button"));
    EXPECT_TRUE(sim.until([&] { return sim.scene() != "ModeSelection"; }, 5)) << "the hub leads on";
}

INSTANTIATE_TEST_SUITE_P(Hub, BackNoBack, ::testing::Values(0.1, 0.18, 0.19, 0.2, 0.25, 0.3),
                         [](const ::testing::TestParamInfo<double>& info) {
                             // Test names cannot hold a dot, so the wait is given in hundredths;
                             // adding 0.5 rounds before the cut, and 0.18 becomes After18cs.
                             return "After" + std::to_string(static_cast<int>(info.param * 100 + 0.5)) + "cs";
                         });

TEST_F(Popups, ResumeRightAfterPauseStillEndsTheFreeze) {
    bootToMenu();
    enterQuietHub();
    // The panel takes longer than 11 frames to grow and the freeze follows it, so each of these
    // resumes comes before the freeze.
    for (int framesBeforeResume : {1, 5, 11}) {
        SCOPED_TRACE(framesBeforeResume);
        ASSERT_TRUE(engine::testing::tap(sim, pause + "PauseButton"));
        EXPECT_TRUE(frame::Exit_HeartInjection::stopExitPopUp);
        sim.frames(framesBeforeResume);
        EXPECT_EQ(engine::Time::time_scale(), 1.0f);  // the panel still grows; play goes on meanwhile
        ASSERT_TRUE(engine::testing::tap(sim, pause + "PausePopupParent/Popup/Resume"));
        sim.run(1);
        EXPECT_EQ(engine::Time::time_scale(), 1.0f);
        EXPECT_FALSE(active(pause + "PausePopupParent"));
        EXPECT_FALSE(frame::Exit_HeartInjection::stopExitPopUp);
    }
}

TEST_F(Popups, FadeClearsAtStartAndPlaysOverASceneChange) {
    install();
    const char* scene = R"({"objects": [{"prefab": "Fade"},
        {"name": "Quit", "components": [{"type": "QuitBtn"}]}]})";
    ASSERT_TRUE(sim.load_json(scene, "First"));
    engine::Ref<frame::Fade> fade = frame::Fade::_Fade;
    // The reference stays good across the load below because this fade object survives it.
    engine::Image& image = *fade->get_component<engine::Image>();
    sim.frames(2);
    EXPECT_TRUE(image.enabled());
    sim.run(2.1);
    EXPECT_FALSE(image.enabled());
    EXPECT_NEAR(image.fade_alpha(), 0, 0.01);

    // The heart family's pattern: fade, then load 0.8 s later; the clearing half plays over the new scene.
    fade->FadeInFadeOut();
    EXPECT_TRUE(frame::QuitBtn::Instance()->isLoading);
    sim.run(0.75);
    EXPECT_NEAR(image.fade_alpha(), 1, 0.01);
    ASSERT_TRUE(sim.load_json(scene, "Second"));
    EXPECT_EQ(frame::Fade::_Fade.get(),
              fade.get());  // the second scene's copy removed itself before it started
    EXPECT_EQ(sim.engine().find_objects_of_type<frame::Fade>().size(), 1u);
    EXPECT_TRUE(image.enabled());
    // By now 1.15 s have passed since the fade began, which is partway through clearing; at 1.65 s
    // it is over and the image is off.
    sim.run(0.4);
    EXPECT_GT(image.fade_alpha(), 0.2f);
    EXPECT_LT(image.fade_alpha(), 0.9f);
    sim.run(0.5);
    EXPECT_FALSE(image.enabled());
}

TEST_F(Popups, AFailedLoadClearsTheFadeAtOnceWhateverItWasDoing) {
    install();
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"prefab": "Fade"},
        {"name": "Quit", "components": [{"type": "QuitBtn"}]}]})",
                              "First"));
    engine::Ref<frame::Fade> fade = frame::Fade::_Fade;
    engine::Image& image = *fade->get_component<engine::Image>();
    // Waits out the clearing at start, so that each darkening below begins from a clear image.
    sim.run(2.1);
    // A plain darkening never clears by itself; the darken-and-clear would clear only 0.8 s later.
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "FadeIn" : "FadeInFadeOut");
        plain ? fade->FadeIn() : fade->FadeInFadeOut();
        sim.run(0.75);
        ASSERT_TRUE(image.enabled());
        // No scene of this name can be loaded, so the load fails and the fade has to let go of the
        // screen.
        sim.engine().load_scene("NotBuilt");
        sim.frames(1);
        EXPECT_FALSE(image.enabled()) << "a dark screen would stop every tap";
        EXPECT_NEAR(image.fade_alpha(), 0, 0.01);
        EXPECT_FALSE(frame::QuitBtn::Instance()->isLoading);
        // The test above sees a darken-and-clear finished 1.65 s after it begins, and 0.75 plus
        // 1.5 is well past that.
        sim.run(1.5);
        EXPECT_FALSE(image.enabled()) << "the stopped fade does not come back";
    }
}

}  // namespace
