#include "kit/tests/GameTest.h"

#include "engine/Prefs.h"
#include "game_registry.h"
#include "platform/AdTypes.h"
#include "platform/Services.h"
#include "platform/testing/QuickServices.h"
#include "services/Tavrisk.h"

namespace kittest {

namespace {

const char* kFirstScene = R"({"objects": [
    {"prefab": "Tavrisk", "components": [{"type": "Tavrisk", "SplashSceneName": "Splash",
                                          "MainMenuSceneName": "MainMenu"}]},
    {"name": "DateChecker", "components": [{"type": "DateChecker"}]},
    {"prefab": "VideoUnavailable"}
]})";

const char* kFirstSceneWithFade = R"({"objects": [
    {"prefab": "Tavrisk", "components": [{"type": "Tavrisk", "SplashSceneName": "Splash",
                                          "MainMenuSceneName": "MainMenu"}]},
    {"name": "DateChecker", "components": [{"type": "DateChecker"}]},
    {"prefab": "VideoUnavailable"},
    {"prefab": "Fade"}
]})";

}  // namespace

GameTest::GameTest() {
    game::register_all();
    platform::testing::make_quick(settings);
    sim.assets().add_scene_text("MainMenu", R"({"objects": []})");
}

void GameTest::boot(bool withAppFade) {
    platform::install(sim.engine(), settings);
    // As the first launch leaves them.
    engine::Prefs::current().set_int("keysound", 1);
    engine::Prefs::current().set_int("SfxKeySound", 1);
    ASSERT_TRUE(sim.load_json(withAppFade ? kFirstSceneWithFade : kFirstScene, "Splash"));
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 30));
    Tavrisk::Instance()->initTavrisk(platform::AdPosition::Top, platform::BannerAnchor::TopCenter, false);
    sim.frames(2);
}

engine::GameObject& GameTest::object(const std::string& path) {
    engine::GameObject* o = sim.find(path);
    if (!o) throw std::runtime_error("no active object at " + path);
    return *o;
}

int GameTest::plays(const std::string& clip) {
    int n = 0;
    for (auto& e : sim.trace().find("sound", clip))
        if (e.data.value("action", "") == "play") ++n;
    return n;
}

}  // namespace kittest
