#include <string>

#include "engine/Time.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "frame/QuitBtn.h"
#include "frame/tests/FrameTestSupport.h"

namespace {

using frametest::FrameTest;

class Popups : public FrameTest {
  protected:
    void enterQuietHub() {
        sim.prefs().set_int("AvatarSelected", 1);
        enterHub();
        if (engine::GameObject* popup = sim.find("Canvas/FirstTimePopUp")) popup->set_active(false);
    }
    const std::string pause = "Canvas/PausePopup/";
};

TEST_F(Popups, ResumeRightAfterPauseStillEndsTheFreeze) {
    bootToMenu();
    enterQuietHub();
    for (int framesBeforeResume : {1, 5, 11}) {
        SCOPED_TRACE(framesBeforeResume);
        ASSERT_TRUE(engine::testing::tap(sim, pause + "PauseButton"));
        EXPECT_TRUE(Exit_HeartInjection::stopExitPopUp);
        sim.frames(framesBeforeResume);
        EXPECT_EQ(engine::Time::time_scale(), 1.0f);  // the panel still grows; play goes on meanwhile
        ASSERT_TRUE(engine::testing::tap(sim, pause + "PausePopupParent/Popup/Resume"));
        sim.run(1);
        EXPECT_EQ(engine::Time::time_scale(), 1.0f);
        EXPECT_FALSE(active(pause + "PausePopupParent"));
        EXPECT_FALSE(Exit_HeartInjection::stopExitPopUp);
    }
}

TEST_F(Popups, PauseFreezesAfterItsOpeningAndHomeReturnsToTheHubWithTheBackKeyHeld) {
    bootToMenu();
    enterQuietHub();
    ASSERT_TRUE(engine::testing::tap(sim, pause + "PauseButton"));
    EXPECT_TRUE(traced("ad", "max.interstitial.show") > 0);
    sim.run(0.5);
    EXPECT_EQ(engine::Time::time_scale(), 0.0f);

    // The back key opens the exit popup over it; No closes that after 0.5 s of real time, still frozen.
    Exit_HeartInjection::stopAtLoading = false;
    engine::testing::back(sim);
    sim.frames(2);
    ASSERT_TRUE(active("Canvas/ExitPopup/ExitPopupParent"));
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/ExitPopup/ExitPopupParent/Popup/No"));
    sim.run(0.4);
    EXPECT_TRUE(active("Canvas/ExitPopup/ExitPopupParent"));
    sim.run(0.2);
    EXPECT_FALSE(active("Canvas/ExitPopup/ExitPopupParent"));
    EXPECT_EQ(engine::Time::time_scale(), 0.0f);

    ASSERT_TRUE(engine::testing::tap(sim, pause + "PausePopupParent/Popup/Home"));
    sim.frames(2);
    EXPECT_EQ(engine::Time::time_scale(), 1.0f);
    EXPECT_TRUE(Exit_HeartInjection::stopAtLoading);
    EXPECT_FALSE(Exit_HeartInjection::stopExitPopUp);
    // The new hub's popup holds the back key for its first 3 s.
    engine::testing::back(sim);
    sim.frames(2);
    EXPECT_FALSE(active("Canvas/ExitPopup/ExitPopupParent"));
    sim.run(3.1);
    EXPECT_FALSE(Exit_HeartInjection::stopAtLoading);
}

TEST_F(Popups, FadeClearsAtStartAndPlaysOverASceneChange) {
    install();
    const char* scene = R"({"objects": [{"prefab": "Fade"},
        {"name": "Quit", "components": [{"type": "QuitBtn"}]}]})";
    ASSERT_TRUE(sim.load_json(scene, "First"));
    engine::Ref<Fade> fade = Fade::_Fade;
    engine::Image& image = *fade->get_component<engine::Image>();
    sim.frames(2);
    EXPECT_TRUE(image.enabled());
    sim.run(2.1);
    EXPECT_FALSE(image.enabled());
    EXPECT_NEAR(image.fade_alpha(), 0, 0.01);

    // The heart family's pattern: fade, then load 0.8 s later; the clearing half plays over the new scene.
    fade->FadeInFadeOut();
    EXPECT_TRUE(QuitBtn::Instance()->isLoading);
    sim.run(0.75);
    EXPECT_NEAR(image.fade_alpha(), 1, 0.01);
    ASSERT_TRUE(sim.load_json(scene, "Second"));
    EXPECT_EQ(Fade::_Fade.get(), fade.get());  // the second scene's copy removed itself before it started
    EXPECT_EQ(sim.engine().find_objects_of_type<Fade>().size(), 1u);
    EXPECT_TRUE(image.enabled());
    sim.run(0.4);
    EXPECT_GT(image.fade_alpha(), 0.2f);
    EXPECT_LT(image.fade_alpha(), 0.9f);
    sim.run(0.5);
    EXPECT_FALSE(image.enabled());
}

TEST_F(Popups, QuitPopupKeepsTheFreezeOfASettingsPopup) {
    bootToMenu();
    sim.engine().load_scene("MainScreen");
    sim.run(2.1);  // the start fade covers the screen until then
    QuitBtn& quit = *QuitBtn::Instance();
    for (bool settingsOpen : {false, true}) {
        quit.isPauseEnable = settingsOpen;
        engine::Time::set_time_scale(settingsOpen ? 0.0f : 1.0f);
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/QuitPopup/QuitButton"));
        EXPECT_EQ(engine::Time::time_scale(), 0.0f);
        sim.run(0.3);
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/QuitPopup/QuitPopupRoot/Panel/No"));
        EXPECT_FALSE(active("Canvas/QuitPopup/QuitPopupRoot"));
        EXPECT_EQ(engine::Time::time_scale(), settingsOpen ? 0.0f : 1.0f);
    }
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/QuitPopup/QuitButton"));
    sim.run(0.3);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/QuitPopup/QuitPopupRoot/Panel/Yes"));
    EXPECT_TRUE(sim.trace().has("app", "quit"));
}

}  // namespace
