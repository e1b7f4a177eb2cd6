/*
 * Moves the small creatures on the leg by playing timed steps in a coroutine. The ant and the
 * lobster hand a constant table of rows to the shared base, whose loop starts one tween per row
 * and then waits; the worm replaces the walk with a looping scale tween. Stopping a creature has
 * to end both the running tween and the coroutine that would start the next one. The germ stands
 * apart from that base: it takes its points, times and waits from registered fields and moves
 * another object, the walker, rather than itself.
 */
#include "legclinic/tools/Creatures.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Image.h"
#include "legclinic/tools/MoveToolController.h"

namespace FootSurgery_Module {

using R = CreatureScript::Row;

namespace {

// The waits add up to 15.5 seconds a lap. Nothing returns the ant to its start: the next lap
// simply moves it from its last point, (100, -300), back to (139, -106).
const std::vector<R> kAntPath{
    {R::Move, {139, -106, 0}, 0, 4, 4}, {R::SnapThenMove, {205, -147, 0}, -120, 2, 2},
    {R::Turn, {}, -165, 0.5f, 0.5f},    {R::Move, {212, -164, 0}, 0, 0.5f, 3},
    {R::Turn, {}, -220, 0.5f, 0.5f},    {R::Move, {100, -300, 0}, 0, 3, 3},
    {R::Turn, {}, -11, 0.5f, 2.5f},
};

// A lap takes 17.5 seconds. Where the wait is longer than the tween the lobster stands still: the
// first turn lasts 0.5 of its 3 seconds, which leaves a 2.5 second rest.
const std::vector<R> kLobsterPath{
    {R::Move, {130, -65, 0}, 0, 4.5f, 4.5f},
    {R::Turn, {}, -260, 0.5f, 3},
    {R::Turn, {}, -360, 0.5f, 0.5f},
    {R::Move, {130, 80, 0}, 0, 3, 3},
    {R::Turn, {}, -480, 0.5f, 0.5f},
    {R::Move, {250, 35, 0}, 0, 3, 3},
    {R::Turn, {}, -230, 0.5f, 3},
};

}  // namespace

void CreatureScript::Start() {
    objectAnimation = start_sequence(walk());
    audio = get_component<engine::AudioSource>();
    if (audio) audio->play();
}

// The hook a creature without a path table overrides; Start runs whatever sequence it returns and
// keeps the handle for StopAnimation.
engine::Sequence CreatureScript::walk() {
    return walkPath();
}

engine::Sequence CreatureScript::walkPath() {
    // An empty table would make the endless loop below run without ever reaching a wait, so it
    // ends here.
    if (!path_ || path_->empty()) co_return;
    for (;;) {
        // Looked at only between laps; in the middle of a lap it is stop_sequence in StopAnimation
        // that ends the walk.
        if (!isAlive) co_return;
        for (const R& r : *path_) {
            // The snap is only the first half of its row: the kind is not Turn, so the else branch
            // below still starts the move.
            if (r.kind == R::SnapThenMove) transform().set_euler_angles({0, 0, r.angle});
            if (r.kind == R::Turn)
                turn_local(game_object(), r.angle, r.time);
            else
                move_local(game_object(), r.to, r.time);
            co_await engine::Wait{r.wait};
        }
    }
}

// The tween is stopped as well as the sequence, because a tween already started does not depend on
// the coroutine that started it. The lobster and the worm also lose their picture here, while the
// ant stays visible where it stopped.
void CreatureScript::StopAnimation() {
    if (audio) audio->stop();
    engine::iTween::stop(game_object());
    isAlive = false;
    stop_sequence(objectAnimation);
    if (hides_)
        if (auto* picture = get_component<engine::Image>()) picture->set_enabled(false);
    set_enabled(false);
}

void CreatureScript::register_type() {
    engine::Registry::instance()
        .add<CreatureScript>("FootSurgery_Module.CreatureScript")
        .field("isAlive", &CreatureScript::isAlive)
        .method("StopAnimation", &CreatureScript::StopAnimation);
}

// The base keeps the table's address and makes no copy, so a path must outlive its creatures, as
// these namespace constants do.
AntAnimationScript::AntAnimationScript() : CreatureScript(&kAntPath, false) {}

void AntAnimationScript::register_type() {
    engine::Registry::instance()
        .add<AntAnimationScript>("FootSurgery_Module.AntAnimationScript")
        .base<CreatureScript>()
        .sequence("AnimateAntRoutine", &AntAnimationScript::AnimateAntRoutine);
}

LobsterAnimationScript::LobsterAnimationScript() : CreatureScript(&kLobsterPath, true) {}

void LobsterAnimationScript::register_type() {
    engine::Registry::instance()
        .add<LobsterAnimationScript>("FootSurgery_Module.LobsterAnimationScript")
        .base<CreatureScript>()
        .sequence("AnimateLobsterRoutine", &LobsterAnimationScript::AnimateLobsterRoutine);
}

// The pingPong tween repeats by itself, so this sequence can end after half a second while the
// worm goes on pulsing. From then on only stopping the tween ends the pulse.
engine::Sequence EarthWormAnimationScript::AnimateWormRoutine() {
    engine::iTween::scale_to(game_object(), {{"scale", engine::Vector3{1.1f, 1.1f, 0}},
                                             {"time", 0.5f},
                                             {"easetype", engine::EaseType::Linear},
                                             {"looptype", std::string("pingPong")},
                                             {"islocal", true}});
    co_await engine::Wait{0.5f};
}

void EarthWormAnimationScript::register_type() {
    engine::Registry::instance()
        .add<EarthWormAnimationScript>("FootSurgery_Module.EarthWormAnimationScript")
        .base<CreatureScript>()
        .sequence("AnimateWormRoutine", &EarthWormAnimationScript::AnimateWormRoutine);
}

void GermsAnimationScript_Tolmer::Start() {
    start_sequence(AnimateAntRoutine());
}

engine::Sequence GermsAnimationScript_Tolmer::AnimateAntRoutine() {
    // The shortest list sets the number of steps: five points with five times but four waits give
    // four steps, and no index runs past an end.
    size_t n = std::min({antMovements.size(), antMovementsTime.size(), antMovementsWait.size()});
    // Without a walker or a point there is no path: it ends rather than loop on nothing.
    if (!ant || n == 0) {
        engine::log_warning(game_object().name() + ": a germ path needs its walker and its points");
        co_return;
    }
    for (;;) {
        float lap = 0;
        for (size_t i = 0; i < n && ant; ++i) {
            // Here the wait comes before its move, the reverse of walkPath. The tween's own time
            // is not waited for, so a following wait shorter than it starts the next move early.
            co_await engine::Wait{antMovementsWait[i]};
            lap += antMovementsWait[i];
            // The walker can disappear during the wait, so it is tested again before it is used.
            if (!ant) break;
            engine::iTween::move_to(*ant, {{"position", antMovements[i]},
                                           {"time", antMovementsTime[i]},
                                           {"easetype", engine::EaseType::EaseOutBack},
                                           {"islocal", true}});
        }
        if (!ant) co_return;
        // A lap of no waits would spin in one frame.
        if (lap <= 0) co_await engine::NextFrame{};
    }
}

void GermsAnimationScript_Tolmer::register_type() {
    engine::Registry::instance()
        .add<GermsAnimationScript_Tolmer>("FootSurgery_Module.GermsAnimationScript_Tolmer")
        .field("ant", &GermsAnimationScript_Tolmer::ant)
        .field("antMovements", &GermsAnimationScript_Tolmer::antMovements)
        .field("antMovementsTime", &GermsAnimationScript_Tolmer::antMovementsTime)
        .field("antMovementsWait", &GermsAnimationScript_Tolmer::antMovementsWait)
        .sequence("AnimateAntRoutine", &GermsAnimationScript_Tolmer::AnimateAntRoutine);
}

}  // namespace FootSurgery_Module
