/*
 * Checks how long app::idle_seconds lets a window sleep, one table row per kind of screen. Each
 * row starts from a fresh simulation with one probe object, changes it through set_up and compares
 * the answer with its seconds. Zero means that the next frame must be drawn at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Play.h"
#include "engine/anim/Animated.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/Sim.h"
#include "engine/tween/iTween.h"
#include "tests/engine/Probe.h"

using engine::testing::Sim;
using probe::Probe;

namespace {

// Animated while it is enabled, as an animator is.
class Spin : public engine::Behaviour, public engine::Animated {
  public:
    void OnEnable() override { engine::AnimationSystem::ensure(game_object().engine()).add(*this, *this); }
    void OnDisable() override { engine::AnimationSystem::ensure(game_object().engine()).remove(*this); }
    // Does nothing on purpose: being registered with the animation system is enough to count as
    // moving.
    void animate(const engine::TimeState&) override {}
};

// How long a window whose frame repeated may sleep: the longest on a still screen, up to the game's next
// timed change, never while something moves, is held or is queued.
struct IdleCase {
    std::string name;
    std::function<void(Sim&, Probe&)> set_up;
    double speed;
    double seconds;
};

class IdleSeconds : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleSeconds, SleepsOnlyWhileNothingMoves) {
    Probe::register_type();
    Sim sim;
    Probe& p = sim.engine().create_object("Still").add_component<Probe>();
    // Comes before set_up, since a frame after it would use up part of the delay that the timed
    // rows expect in full.
    sim.frames(1);
    GetParam().set_up(sim, p);
    // The delay is game time and the answer real time: 0.2 s at speed 2 is 0.1 s. The tolerance
    // takes up the rounding of float delays.
    EXPECT_NEAR(app::idle_seconds(sim.engine(), GetParam().speed), GetParam().seconds, 1e-5);
}

engine::InputSystem& input(Sim& sim) {
    return engine::InputSystem::ensure(sim.engine());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, IdleSeconds,
    ::testing::Values(
        IdleCase{"AStillScreenSleepsTheLongest", [](Sim&, Probe&) {}, 1, app::kLongestIdle},
        IdleCase{"UntilTheNextTimedChange", [](Sim&, Probe& p) { p.invoke("Ping", 0.1f); }, 1, 0.1},
        IdleCase{"HalfAsLongAtDoubleSpeed", [](Sim&, Probe& p) { p.invoke("Ping", 0.2f); }, 2, 0.1},
        IdleCase{"ATweenKeepsDrawing",
                 [](Sim&, Probe& p) {
                     engine::iTween::move_to(p.game_object(), engine::Vector3{5, 0, 0}, 1);
                 },
                 1, 0},
        IdleCase{"ATweenOfAHiddenObjectDoesNot",
                 [](Sim& sim, Probe&) {
                     auto& hidden = sim.engine().create_object("Hidden");
                     engine::iTween::move_to(hidden, engine::Vector3{5, 0, 0}, 1);
                     // Hidden only after the tween is set, so a tween exists but has nothing
                     // visible to move.
                     hidden.set_active(false);
                 },
                 1, app::kLongestIdle},
        IdleCase{"AnAnimationKeepsDrawing", [](Sim&, Probe& p) { p.game_object().add_component<Spin>(); }, 1,
                 0},
        IdleCase{"AHeldPointerKeepsDrawing",
                 [](Sim& sim, Probe&) {
                     // The frame that follows takes the press in, so the pointer is held and no
                     // longer queued. The queued row leaves that frame out.
                     input(sim).script_pointer_down({10, 10});
                     sim.frames(1);
                 },
                 1, 0},
        IdleCase{"QueuedInputKeepsDrawing",
                 [](Sim& sim, Probe&) {
                     input(sim).script_pointer_down({10, 10});
                 },
                 1, 0},
        IdleCase{"AHeldKeyKeepsDrawing",
                 [](Sim& sim, Probe&) {
                     input(sim).set_key(engine::Key::Space, true);
                     sim.frames(1);
                 },
                 1, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
