#include <gtest/gtest.h>

#include <string>

#include "engine/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "general/frame/StartScreens.h"
#include "general/tests/GeneralTestSupport.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/GameTest.h"
#include "platform/Services.h"

namespace {

using gentest::Json;

Json title_scene() {
    Json scene = {
        {"objects",
         {{{"prefab", "GeneralMusic"}},
          {{"prefab", "GeneralBank"}},
          {{"name", "Loading"}, {"active", false}},
          {{"name", "Splash"},
           {"components",
            {{{"type", "GeneralHospital_Module.SplashScript"}, {"loading", {{"ref", "Loading"}}}}}}}}}};
    return scene;
}
const std::string& kTitle = kittest::fixture("general/StartScreens/kTitle", title_scene().dump());
const std::string& kStarting = kittest::fixture(
    "general/StartScreens/kStarting",
    R"({"objects": [{"name": "M", "components": [{"type": "GeneralHospital_Module.StartingSceneManager"}]}]})");

// The general hospital's own start screens, on fixture scenes: no scene of this app holds them.
class StartScreens : public kittest::GameTest {
  protected:
    StartScreens() {
        for (const char* s : {"SelectionScene", "Second"})
            sim.assets().add_scene_text(s, R"({"objects": []})");
    }
    void load_splash() {
        ASSERT_TRUE(sim.load_json(kTitle, "Title"));
        sim.frames(2);
    }
    // Interstitial asks, as the facade logs each before its pacing decides.
    int interstitial_asks() {
        int n = 0;
        for (auto& e : sim.log())
            n += e.text.find("LastAdShow Time") != std::string::npos;
        return n;
    }
    engine::AudioSource& music() { return component<engine::AudioSource>("DontDestroy"); }
};

// The title screen pauses the music only when the saved choice is "muted".
TEST_F(StartScreens, TheTitleScreenPausesTheMusicOnlyWhenItIsMuted) {
    for (int muted : {0, 1}) {
        SCOPED_TRACE(muted);
        engine::Prefs::current().set_int("Music", muted);
        load_splash();
        EXPECT_EQ(music().is_paused(), muted == 1);
    }
}

// Two taps on play start two leaving sequences: each asks for an interstitial after 1 s, and the selection
// scene follows 2 s after the tap.
TEST_F(StartScreens, PlayShowsTheLoadingPanelAndLeavesForTheSelectionScene) {
    boot(false);
    sim.run(3);
    load_splash();
    int before = interstitial_asks();
    double tapped = sim.time();
    auto& splash = component<GeneralHospital_Module::SplashScript>("Splash");
    splash.PlayClicked();
    splash.PlayClicked();
    EXPECT_TRUE(active("Loading"));
    EXPECT_EQ(plays("GeneralButtonTap"), 2);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "SelectionScene"; }, 4));
    EXPECT_NEAR(sim.time() - tapped, 2, 0.05);
    EXPECT_EQ(interstitial_asks() - before, 2);
}

// The rate and privacy buttons open their pages 0.3 s after the tap; the more-games page is empty here, so
// the platform opens nothing for it.
TEST_F(StartScreens, TheLinkButtonsOpenTheirPagesAfterAMoment) {
    load_splash();
    auto& splash = component<GeneralHospital_Module::SplashScript>("Splash");
    auto& urls = platform::Services::current().open_url();
    size_t opened = urls.opened().size();
    splash.RateUsClicked();
    splash.PrivacyClicked();
    splash.MoreClicked();
    sim.run(0.25f);
    EXPECT_EQ(urls.opened().size(), opened);
    sim.run(0.1f);
    ASSERT_EQ(urls.opened().size(), opened + 2);
    EXPECT_EQ(urls.opened()[opened], platform::Services::current().ids().store_page);
    EXPECT_EQ(urls.opened()[opened + 1], platform::Services::current().ids().privacy_page);
}

TEST_F(StartScreens, TheStartingSceneLeavesForTheSecondSceneAfterThreeSeconds) {
    sim.assets().set_build_list({"First", "Second"});
    sim.assets().add_scene_text("First", R"({"objects": []})");
    ASSERT_TRUE(sim.load_json(kStarting, "First"));
    double start = sim.time();
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "Second"; }, 4));
    EXPECT_NEAR(sim.time() - start, 3, 0.05);
}

}  // namespace
