/*
 * Boots a headless game to its main menu and drives it with a scripted pointer. The constructor
 * registers the types, the quick services' settings and an empty "MainMenu" scene; boot() then
 * installs the services and plays the first scene until it has moved on to that menu. Pointer
 * helpers run frames as they go, so simulated time passes during a gesture. A press stays down
 * across move_to() calls until release().
 */
#include "kit/tests/GameTest.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/testing/SimInput.h"
#include "game/game_registry.h"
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

// The order matters: the services and sound keys are in place before the first scene's components
// load, and initTavrisk needs the instance which that scene brings.
void GameTest::boot(bool withAppFade) {
    platform::install(sim.engine(), settings);
    // As the first launch leaves them.
    engine::Prefs::current().set_int("keysound", 1);
    engine::Prefs::current().set_int("SfxKeySound", 1);
    ASSERT_TRUE(sim.load_json(withAppFade ? kFirstSceneWithFade : kFirstScene, "Splash"));
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 30));
    services::Tavrisk::Instance()->initTavrisk(platform::AdPosition::Top, platform::BannerAnchor::TopCenter,
                                               false);
    sim.frames(2);
}

// Throws because gtest's ASSERT macros work only in functions returning void; gtest reports the
// exception as a failure of the test.
engine::GameObject& GameTest::object(const std::string& path) {
    engine::GameObject* o = sim.find(path);
    if (!o) throw std::runtime_error("no active object at " + path);
    return *o;
}

int GameTest::plays(const std::string& clip) {
    int n = 0;
    // The sound trace can hold other actions for a clip, and an entry without an action counts as
    // no play.
    for (auto& e : sim.trace().find("sound", clip))
        if (e.data.value("action", "") == "play") ++n;
    return n;
}

void GameTest::press_and_move(const std::string& path, const engine::Vector2& world, float duration) {
    auto from = engine::testing::screen_point_of(object(path));
    ASSERT_TRUE(from) << path;
    engine::InputSystem::ensure(sim.engine()).script_pointer_down(*from);
    sim.frames(1);
    move_to(world, duration);
}

// Needs a main camera. The path is a straight line on the screen from the pointer's present
// position, one step a frame: at 1/60 s a frame, 0.4 s gives about 24 steps. A duration shorter
// than a frame still gives one step, and since t ends at 1 the pointer lands on the target.
void GameTest::move_to(const engine::Vector2& world, float duration) {
    auto& input = engine::InputSystem::ensure(sim.engine());
    engine::Vector3 at = engine::Input::mouse_position();
    engine::Vector3 to = engine::Camera::main()->world_to_screen_point({world.x, world.y, 0});
    int moves = std::max(1, static_cast<int>(duration / sim.engine().frame_time()));
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        input.script_pointer_move({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
        sim.frames(1);
    }
}

void GameTest::release() {
    engine::InputSystem::ensure(sim.engine()).script_pointer_up();
    sim.frames(2);
}

}  // namespace kittest
