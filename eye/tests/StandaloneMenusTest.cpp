#include <string>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Text.h"
#include "eye/frame/StandaloneMenus.h"
#include "eye/tests/EyeTestSupport.h"
#include "services/DateChecker.h"

namespace {

using eyetest::Json;

// The stand-alone eye game's start screens, on fixture scenes: no scene of this app holds them.
class StandaloneMenus : public eyetest::EyeTest {
  protected:
    StandaloneMenus() {
        for (const char* s : {"MainScreen", "SelectionScreen", "SelectionScene"})
            sim.assets().add_scene_text(s, R"({"objects": []})");
    }
    static Json button(const char* name, float y) {
        return {{"name", name},
                {"rect_transform", {{"anchored_position", {0, y}}, {"size", {200, 80}}}},
                {"components", {{{"type", "Image"}}}}};
    }
    static Json canvas(Json children) {
        return {{"name", "Canvas"},
                {"rect_transform", {{"anchored_position", {0, 0}}, {"size", {1280, 720}}}},
                {"components",
                 {{{"type", "Canvas"},
                   {"render_mode", 0},
                   {"ui_scale_mode", 1},
                   {"reference_resolution", {1280, 720}}}}},
                {"children", children}};
    }
    double loadedAt(const std::string& scene) {
        auto loads = sim.trace().find("scene", scene);
        return loads.empty() ? -1 : loads.front().time;
    }
};

// The splash turns the music on only at the first launch, the effects at every start, and opens the main
// screen 4 s later.
TEST_F(StandaloneMenus, TheSplashSetsTheSoundKeysAndOpensTheMainScreen) {
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        if (launch == 1) boot();
        engine::Prefs::current().set_int("keysound", 0);
        engine::Prefs::current().set_int("SfxKeySound", 0);
        if (launch == 1) engine::Prefs::current().set_int("isapplaunchedfirsttime", 0);
        ASSERT_TRUE(sim.load_json(
            Json{{"objects", {{{"name", "Splash"}, {"components", {{{"type", "SplashManager_Eye"}}}}}}}}
                .dump()));
        double start = sim.time();
        sim.frames(1);
        EXPECT_EQ(engine::Prefs::current().get_int("keysound"), launch == 1 ? 1 : 0);
        EXPECT_EQ(engine::Prefs::current().get_int("SfxKeySound"), 1);
        EXPECT_EQ(engine::Prefs::current().get_int("isapplaunchedfirsttime"), 1);
        ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainScreen"; }, 5));
        EXPECT_NEAR(sim.time() - start, 4, 0.05);
    }
}

// The lens menu: its text follows the turning lens as a hundredth of its angle (0 to 3.6), and Play asks for
// an interstitial whatever the date gate says before the selection screen.
TEST_F(StandaloneMenus, TheLensMenuShowsItsAngleAndPlaysAnInterstitial) {
    Json lens = {{"name", "Lens"}, {"rect_transform", {{"anchored_position", {0, 0}}, {"size", {100, 100}}}}};
    Json text = {{"name", "LensText"},
                 {"rect_transform", {{"anchored_position", {0, 200}}, {"size", {200, 60}}}},
                 {"components", {{{"type", "Text"}}}}};
    Json menu = {{"name", "Menu"},
                 {"components",
                  {{{"type", "MainMenu"},
                    {"rotatingLense", {{"ref", "Canvas/Lens"}}},
                    {"lenseText", {{"ref", "Canvas/LensText"}, {"component", "Text"}}},
                    {"playButton", {{"ref", "Canvas/Play"}}},
                    {"rateButton", {{"ref", "Canvas/Rate"}}},
                    {"moreGamesButton", {{"ref", "Canvas/More"}}},
                    {"loading", {{"ref", "Canvas/Loading"}}}}}}};
    Json loading = {{"prefab", "LoadingPanel"}, {"name", "Loading"}};
    bootIntoFixture(eyetest::eyeScene(
        {canvas({lens, text, button("Play", -200), button("Rate", -300), button("More", -300), loading}),
         menu}));
    services::DateChecker::Instance()->isAhead = false;
    for (int i = 0; i < 8 * 60; ++i) {
        sim.frames(1);
        float z = object("Canvas/Lens").transform().local_euler_angles().z;
        z = z < 0 ? z + 360 : z;
        float shown = std::stof(component<engine::Text>("Canvas/LensText").text);
        // The text may trail the turn by one frame: at most 2 degrees a frame, and the text's rounding.
        ASSERT_NEAR(shown, z / 100, 0.045) << "at frame " << i;
        ASSERT_GE(shown, 0);
        ASSERT_LE(shown, 3.6f);
    }
    EXPECT_NE(object("Canvas/Lens").transform().local_euler_angles().z, 0) << "the lens turned";
    int ads = static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size());
    double pressed = sim.time();
    component<eye::MainMenu>("Menu").PlayButtonClick();
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "SelectionScreen"; }, 6));
    EXPECT_NEAR(sim.time() - pressed, 4.65, 0.05);
    EXPECT_EQ(static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size()), ads + 1);
}

// The nurse menu's Play leaves through the fade and the loading panel, with no ad.
TEST_F(StandaloneMenus, TheNurseMenuPlaysWithoutAnAd) {
    Json menu = {{"name", "Menu"},
                 {"components",
                  {{{"type", "MainmenuManager"},
                    {"playBtn", {{"ref", "Canvas/Play"}}},
                    {"loading", {{"ref", "Canvas/Loading"}}}}}}};
    bootIntoFixture(eyetest::eyeScene(
        {canvas({button("Play", -200), {{"prefab", "LoadingPanel"}, {"name", "Loading"}}}), menu}));
    sim.run(3);
    int ads = static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size());
    double pressed = sim.time();
    component<eye::MainmenuManager>("Menu").PlayButtonClick();
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "SelectionScene"; }, 5));
    EXPECT_NEAR(sim.time() - pressed, 3.65, 0.05);
    EXPECT_EQ(static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size()), ads);
}

}  // namespace
