#include <string>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Text.h"
#include "eye/frame/StandaloneMenus.h"
#include "eye/tests/EyeTestSupport.h"
#include "kit/tests/Fixtures.h"
#include "services/DateChecker.h"

namespace {

using eyetest::Json;

// The stand-alone eye game's start screens, on fixture scenes: no scene of this app holds them. The lens
// menu's buttons rise to y = 0, so they stand side by side to be tapped one by one.

Json button(const char* name, float x, float y, const char* menu = nullptr, const char* type = nullptr,
            const char* method = "PlayButtonClick") {
    Json b = {{"name", name},
              {"rect_transform", {{"anchored_position", {x, y}}, {"size", {200, 80}}}},
              {"components", {{{"type", "Image"}}}}};
    if (menu) {
        Json call = {{"target", {{"ref", menu}, {"component", type}}}, {"method", method}};
        b["components"].push_back({{"type", "Button"}, {"on_click", Json::array({call})}});
    }
    return b;
}

Json canvas(Json children) {
    return {{"name", "Canvas"},
            {"rect_transform", {{"anchored_position", {0, 0}}, {"size", {1280, 720}}}},
            {"components",
             {{{"type", "Canvas"},
               {"render_mode", 0},
               {"ui_scale_mode", 1},
               {"reference_resolution", {1280, 720}}}}},
            {"children", children}};
}

std::string scene(const Json& objects) {
    return Json{{"objects", eyetest::eyeScene(objects)}}.dump();
}

const std::string& kSplash = kittest::fixture(
    "eye/standalone-splash",
    Json{{"objects", {{{"name", "Splash"}, {"components", {{{"type", "SplashManager_Eye"}}}}}}}}.dump());

std::string lensMenuScene() {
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
    return scene({canvas({lens, text, button("Play", 0, -200, "Menu", "MainMenu"), button("Rate", -300, -300),
                          button("More", 300, -300), loading}),
                  menu});
}
const std::string& kLensMenu = kittest::fixture("eye/standalone-lens-menu", lensMenuScene());

// The nurse starts off to the side, the light off; the buttons sit apart so each can be tapped.
std::string nurseMenuScene() {
    Json nurse = {{"name", "Nurse"},
                  {"rect_transform", {{"anchored_position", {-400, -300}}, {"size", {200, 400}}}}};
    Json light = {{"name", "Light"},
                  {"rect_transform", {{"anchored_position", {300, 200}}, {"size", {100, 100}}}},
                  {"components", {{{"type", "Image"}, {"sprite", "Splash/light-0"}}}}};
    Json menu = {{"name", "Menu"},
                 {"components",
                  {{{"type", "MainmenuManager"},
                    {"nurseGO", {{"ref", "Canvas/Nurse"}}},
                    {"lightGO", {{"ref", "Canvas/Light"}}},
                    {"playBtn", {{"ref", "Canvas/Play"}}},
                    {"rateUsBtn", {{"ref", "Canvas/Rate"}}},
                    {"moreGamesBtn", {{"ref", "Canvas/More"}}},
                    {"loading", {{"ref", "Canvas/Loading"}}}}}}};
    return scene({canvas({nurse,
                          light,
                          button("Play", 0, -100, "Menu", "MainmenuManager"),
                          button("Rate", 0, -220),
                          button("More", 0, 50),
                          button("Restart", 0, 200, "Menu", "MainmenuManager", "Restart"),
                          {{"prefab", "LoadingPanel"}, {"name", "Loading"}}}),
                  menu});
}
const std::string& kNurseMenu = kittest::fixture("eye/standalone-nurse-menu", nurseMenuScene());

const std::string& kLoadingScreen = kittest::fixture(
    "eye/standalone-loading-screen",
    scene({canvas({{{"name", "Lens"}, {"rect_transform", {{"size", {100, 100}}}}}}),
           {{"name", "Loading"},
            {"components", {{{"type", "LoadingScreen"}, {"lens", {{"ref", "Canvas/Lens"}}}}}}}}));

class StandaloneMenus : public eyetest::EyeTest {
  protected:
    StandaloneMenus() {
        for (const char* s : {"MainScreen", "SelectionScreen", "SelectionScene"})
            sim.assets().add_scene_text(s, R"({"objects": []})");
    }
    void open(const std::string& text) {
        boot();
        ASSERT_TRUE(sim.load_json(text));
    }
    void tap(const char* path) {
        std::string why;
        ASSERT_TRUE(engine::testing::tap(sim, path, &why)) << why;
    }
    int interstitials() { return static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size()); }
    float scale(const char* path) { return object(path).transform().local_scale().x; }
    // The lens's angle, 0 to 360.
    float angle(const char* path) {
        float z = object(path).transform().local_euler_angles().z;
        return z < 0 ? z + 360 : z;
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
        ASSERT_TRUE(sim.load_json(kSplash));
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
    open(kLensMenu);
    services::DateChecker::Instance()->isAhead = false;
    for (int i = 0; i < 8 * 60; ++i) {
        sim.frames(1);
        float z = angle("Canvas/Lens");
        float shown = std::stof(component<engine::Text>("Canvas/LensText").text);
        // The text may trail the turn by one frame: at most 2 degrees a frame, and the text's rounding.
        ASSERT_NEAR(shown, z / 100, 0.045) << "at frame " << i;
        ASSERT_GE(shown, 0);
        ASSERT_LE(shown, 3.6f);
    }
    EXPECT_NE(object("Canvas/Lens").transform().local_euler_angles().z, 0) << "the lens turned";
    int ads = interstitials();
    double pressed = sim.time();
    tap("Canvas/Play");
    ASSERT_TRUE(reach("SelectionScreen", 6));
    EXPECT_NEAR(sim.time() - pressed, 4.65, 0.05);
    EXPECT_EQ(interstitials(), ads + 1);
}

// The nurse menu's intro: the nurse walks in at 2 s, the light goes on half a second later, Play swells,
// then the two link buttons, and from 8.5 s Play pulses every 6.6 s (3 s before each
// pulse, 3 s after).
TEST_F(StandaloneMenus, TheNurseMenuWalksTheNurseInLightsUpAndPulsesPlay) {
    open(kNurseMenu);
    const double start = sim.time();
    auto at = [&](double t) { sim.run(t - (sim.time() - start)); };
    at(1.9);
    EXPECT_NE(object("Canvas/Nurse").transform().local_position().x, 0);
    at(2.4);
    engine::Vector3 nurse = object("Canvas/Nurse").transform().local_position();
    EXPECT_NEAR(nurse.x, 0, 0.01);
    EXPECT_NEAR(nurse.y, 0, 0.01);
    EXPECT_EQ(component<engine::Image>("Canvas/Light").sprite.name(), "light-0");
    at(2.6);
    EXPECT_EQ(component<engine::Image>("Canvas/Light").sprite.name(), "light-1");
    at(3.8);
    EXPECT_NEAR(scale("Canvas/Play"), 1.3, 0.02);
    EXPECT_NEAR(scale("Canvas/More"), 1, 0.001);
    at(4.48);
    EXPECT_NEAR(scale("Canvas/More"), 1.3, 0.02);
    EXPECT_NEAR(scale("Canvas/Rate"), 1.3, 0.02);
    at(8.4);
    EXPECT_NEAR(scale("Canvas/Play"), 1, 0.001);
    for (double pulse : {8.5, 15.1}) {
        at(pulse + 0.16);
        EXPECT_NEAR(scale("Canvas/Play"), 1.2, 0.02) << "the pulse at " << pulse << " s";
        at(pulse + 0.31);
        EXPECT_NEAR(scale("Canvas/Play"), 1, 0.02);
    }
    sim.assets().add_scene_text("Mainmenu", R"({"objects": []})");
    tap("Canvas/Restart");
    EXPECT_TRUE(reach("Mainmenu", 1));
}

// The nurse menu's Play leaves through the fade and the loading panel, with no ad.
TEST_F(StandaloneMenus, TheNurseMenuPlaysWithoutAnAd) {
    open(kNurseMenu);
    sim.run(3);
    int ads = interstitials();
    double pressed = sim.time();
    tap("Canvas/Play");
    sim.run(1.2);
    EXPECT_TRUE(active("Canvas/Loading"));
    ASSERT_TRUE(reach("SelectionScene", 5));
    EXPECT_NEAR(sim.time() - pressed, 3.65, 0.05);
    EXPECT_EQ(interstitials(), ads);
}

// The loading screen's lens waits a second, then turns to -63 degrees over 3 s at an even pace.
TEST_F(StandaloneMenus, TheLoadingScreenTurnsItsLensOnce) {
    open(kLoadingScreen);
    const double start = sim.time();
    sim.run(0.95);
    EXPECT_EQ(angle("Canvas/Lens"), 0);
    sim.run(2.5 - (sim.time() - start));
    EXPECT_NEAR(angle("Canvas/Lens"), 360 - 31.5, 1.5);
    sim.run(5);
    EXPECT_NEAR(angle("Canvas/Lens"), 360 - 63, 0.01);
}

}  // namespace
