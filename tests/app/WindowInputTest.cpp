/*
 * Feeds synthetic SDL mouse, key and quit events through a real app window and checks what reaches
 * the game. The helpers only queue events; nothing is seen until frame() polls the window and then
 * steps the simulation once, so a test pushes first and calls frame() after. Results are read back
 * from the scene, the store or the input state.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "app/Launch.h"
#include "app/Window.h"
#include "engine/Prefs.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/Sim.h"
#include "game/game_areas.h"
#include "tests/app/FixtureTypes.h"

namespace {

// The window's events as the game sees them, on SDL's offscreen driver (asked for by name, so no display is
// needed). The window is 1280 x 720, the game's screen fills it.
class WindowInput : public ::testing::Test {
  protected:
    void SetUp() override {
        app_test::register_fixture_types();
        app::add_scene_files(sim.assets(), app_test::fixture_scenes());
        ASSERT_TRUE(sim.load("AppDragFixture"));
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window = app::Window::open("Hospital test", error);
        ::unsetenv("SDL_VIDEODRIVER");
        // A skip in SetUp keeps the test body from running, so the tests can use window without a
        // null check.
        if (!window) GTEST_SKIP() << "no offscreen SDL window: " << error;
    }
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: the coordinates must go into the member that matches the type,
        // motion or button.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
    void key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        push(e);
    }
    // One frame of the app's loop.
    bool frame() {
        // Polling comes before the step, so events queued by the test act in this same frame. The
        // result turns false once a quit event was polled.
        bool open = window->poll(sim.engine());
        sim.frames(1);
        return open;
    }
    // Declared before window, so it is destroyed after it.
    engine::testing::Sim sim{game::sim_options()};
    std::unique_ptr<app::Window> window;
};

TEST_F(WindowInput, AQuickClickOnAButtonIsAClick) {
    // The button stands at (1140, 660) on the screen, y up: (1140, 60) in the window.
    mouse(SDL_MOUSEMOTION, 1140, 60);
    mouse(SDL_MOUSEBUTTONDOWN, 1140, 60);
    // Press and release are both queued before the first frame, so one poll takes in the whole
    // click and it must not get lost.
    mouse(SDL_MOUSEBUTTONUP, 1140, 60);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(frame());
    EXPECT_TRUE(sim.find("Patient/Bandage"));
}

TEST_F(WindowInput, DraggingWithTheMouseMovesAWorldTool) {
    // The cotton stands at world (-5, -2): screen (280, 216), window (280, 504).
    mouse(SDL_MOUSEBUTTONDOWN, 280, 504);
    frame();
    // Twenty steps of 30 right and 15 up: x ends at 280 + 600 = 880, y at 504 - 300 = 204, where
    // the button is released.
    for (int i = 1; i <= 20; ++i) {
        mouse(SDL_MOUSEMOTION, 280 + i * 30, 504 - i * 15);
        frame();
    }
    mouse(SDL_MOUSEBUTTONUP, 880, 204);
    frame();
    auto p = sim.find("Tray/Cotton")->transform().position();
    // Window (880, 204) is screen (880, 516) with y up; less the centre (640, 360) that leaves
    // (240, 156) pixels, at 72 per world unit.
    EXPECT_NEAR(p.x, 240.0f / 72, 0.05f);
    EXPECT_NEAR(p.y, 156.0f / 72, 0.05f);
    EXPECT_EQ(engine::Prefs::current().get_int("cotton_done"), 1);
}

TEST_F(WindowInput, EscapeIsTheBackKeyAndClosingEndsTheLoop) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    frame();
    key(SDL_KEYUP, SDLK_ESCAPE);
    frame();
    EXPECT_EQ(engine::Prefs::current().get_int("back"), 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(frame());
}

TEST_F(WindowInput, TheArrowKeysTiltTheDeviceWhileHeld) {
    auto tilt = [&] { return engine::Input::acceleration().x; };
    key(SDL_KEYDOWN, SDLK_RIGHT);
    frame();
    EXPECT_FLOAT_EQ(tilt(), 0.5f);
    key(SDL_KEYDOWN, SDLK_LEFT);
    frame();
    EXPECT_FLOAT_EQ(tilt(), 0.0f) << "both held: level";
    key(SDL_KEYUP, SDLK_RIGHT);
    frame();
    EXPECT_FLOAT_EQ(tilt(), -0.5f);
    key(SDL_KEYUP, SDLK_LEFT);
    frame();
    EXPECT_FLOAT_EQ(tilt(), 0.0f);
}

TEST_F(WindowInput, PresentsAFrameOnceAndAnEventEndsAWait) {
    engine::render::SceneRenderer renderer;
    EXPECT_TRUE(window->present(renderer.render_screen(sim.engine())));
    EXPECT_FALSE(window->present(renderer.render_screen(sim.engine())))
        << "the same frame is not drawn again";
    // The first frame takes in whatever is still queued, so the second one polls an empty queue
    // and had_events() is false.
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame());
    EXPECT_FALSE(window->had_events());
    key(SDL_KEYDOWN, SDLK_SPACE);
    auto started = std::chrono::steady_clock::now();
    window->wait(5);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "the key woke it";
    EXPECT_TRUE(frame());
    EXPECT_TRUE(window->had_events()) << "the event waited for the poll";
}

}  // namespace
