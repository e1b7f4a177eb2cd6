/*
 * Runs the pipes of the heart machine in two passes. In the first, BringMachine slides the machine
 * in and brings the first pipe, and connecting one pipe brings the next until the fourth starts
 * the heartbeat and sends for the tray. In the second, ChangePipeTags makes the pipes clickable,
 * PipeClick takes them off, and the fourth click sends the machine away and enables tool 9. The
 * tags decide which pass a pipe answers to, and the clicks are counted in the shared HS_Pipes
 * object.
 */
#include "heart/transplant/HS_HeartMachine.h"

#include <string>

#include "engine/Engine.h"
#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenScale.h"
#include "heart/HeartMotions.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Handtray.h"
#include "heart/transplant/HS_Pipes.h"
#include "heart/transplant/HS_Tools.h"
#include "kit/DragTool.h"

namespace heart {

using engine::EaseType;

namespace {

// A pipe is named by its place in the chain, 1 to 4; any other name reads as 0.
int pipe_number(const engine::GameObject& pipe) {
    // std::stoi throws when the name does not begin with a number or the number does not fit an
    // int. Leading digits are enough: "2 b" gives 2.
    try {
        return std::stoi(pipe.name());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void HS_HeartMachine::Start() {
    _tray = engine::find_object_of_type<HS_Handtray>();
    _manager = engine::find_object_of_type<HS_Tools>();
    _pipe = engine::find_object_of_type<HS_Pipes>();
    _sc = engine::find_object_of_type<SoundController>();
}

engine::GameObject& HS_HeartMachine::pipe(int k) const {
    // An index outside the list ends in a missing-reference error and not in a read past the
    // vector.
    if (k < 0 || k >= static_cast<int>(pipes.size())) engine::throw_missing_reference("pipe");
    return *pipes[static_cast<size_t>(k)];
}

engine::Sequence HS_HeartMachine::BringMachine(float delay) {
    co_await engine::Wait{delay};
    tween->set_enabled(true);
    tween->play_forward();
    // The first pipe follows 0.3 s after the machine starts to slide.
    co_await engine::Wait{0.3f};
    BringPipe(0);
}

engine::Sequence HS_HeartMachine::MachineBack(float delay) {
    co_await engine::Wait{delay};
    tween->set_enabled(true);
    tween->play_reverse();
    Drag_Hint->set_active(false);
    _manager->EnableTool(9);
}

void HS_HeartMachine::BringPipe(int pipe_no) {
    engine::GameObject& p = pipe(pipe_no);
    heart::need<engine::Image>(p).set_enabled(true);
    heart::move_local(p, {300, 0, 0}, 0.35f);
    heart::need<engine::TweenScale>(p).set_enabled(true);
    // Only the first pipe comes with the hand hint; PipeDrag hides it once a pipe is dragged.
    if (pipe_no == 0) start_sequence(Drager_hint(0));
}

// This is a plain function that hands on the sequence of hand_hint, so a bad index throws at the
// call and not when the sequence first runs.
engine::Sequence HS_HeartMachine::Drager_hint(int i) {
    if (i < 0 || i >= static_cast<int>(Drag_hintPointer.size()))
        engine::throw_missing_reference("hint point");
    return heart::hand_hint(Drag_Hint, Drag_Hint_IntialPostion, Drag_hintPointer[static_cast<size_t>(i)]);
}

void HS_HeartMachine::PipeBeginDrag() {
    for (auto& hint : pipe_hints)
        hint->set_active(true);
}

void HS_HeartMachine::PipeDrag(engine::GameObject* p) {
    // A connected pipe has lost this tag, so it stays in place when a drag goes on.
    if (!p || !p->compare_tag("MoveToolTag")) return;
    // The scale tween has to stop first, or it would overwrite the scale set on the next line.
    heart::need<engine::TweenScale>(*p).set_enabled(false);
    p->transform().set_local_scale({1, 1, 1});
    kit::DragTool::hang_under_finger(p->transform(), {-150, 150}, 10);
    Drag_Hint->set_active(false);
}

void HS_HeartMachine::OnTriggerEnter2D(engine::Collider2D& other) {
    // The flag lets a pipe connect once, even if it touches a second place before its collider is
    // off.
    if (isConnected || !other.compare_tag("PippeColliderTag")) return;
    isConnected = true;
    engine::GameObject& place = other.game_object();
    // The move below is in the place's local coordinates, so the new parent must be set before it.
    game_object().transform().set_parent(&place.transform());
    game_object().set_tag("Untagged");
    heart::need<engine::BoxCollider2D>(game_object()).set_enabled(false);
    heart::need<engine::BoxCollider2D>(place).set_enabled(false);
    heart::move_local(game_object(), {-50, -167, 0}, 0.1f);
    // Names count from 1 and the list from 0, so a pipe's number is also the index of the next
    // one: the pipe named "1" brings pipes[1], the second in the list. The pipe named "4" has no
    // successor and ends the pass.
    int n = pipe_number(game_object());
    if (n == 4) {
        invoke_repeating("heartbeat_start", 0.5f, 0.5f);
        // The heart is changed before the tray sets off, 0.2 s later.
        _tray->ChangeHeart();
        _manager->PlayFinishParticles(&heart::parent(place), {0, -50, -10});
        _tray->start_sequence("BringTray", 0.2f);
    } else {
        BringPipe(n);
    }
    heart::need<engine::Image>(heart::child(place, 0)).set_enabled(false);
    _manager->start_sequence("Pop", engine::ObjectRef(&game_object()));
    _sc->PlayCollisionSound();
}

// invoke_repeating calls a method by name, so this one stands in between to start the sequence on
// each beat.
void HS_HeartMachine::heartbeat_start() {
    start_sequence("heartbeat");
}

engine::Sequence HS_HeartMachine::heartbeat() {
    auto frame = [this](size_t i) {
        // An index beyond the list gives an empty sprite, so a short list does not break the beat.
        return heart::Frame{i < machineSprites.size() ? machineSprites[i] : engine::Sprite{}, true};
    };
    return heart::flip_sprites(machine_img, {frame(0), frame(1), heart::Frame{}, frame(2), frame(1)}, 0.05f,
                               1);
}

// From here on PipeDrag ignores the pipes and PipeClick accepts them. The first child of each
// pipe, shown here, is hidden again by its click.
void HS_HeartMachine::ChangePipeTags() {
    for (auto& p : pipes) {
        p->set_tag("ClickToolTag");
        heart::child(*p, 0).set_active(true);
    }
}

void HS_HeartMachine::PipeClick(engine::GameObject* p) {
    if (!p || !p->compare_tag("ClickToolTag")) return;
    _pipe->pipe_no += 1;
    // The pipe goes under the machine first, so that the target position below is relative to the
    // machine and the pipe leaves with it.
    p->transform().set_parent(&game_object().transform());
    heart::rotate_local_z(*p, -300, 0.2f, EaseType::Linear);
    heart::move_local(*p, {100, -800, 0}, 0.2f, EaseType::Linear);
    heart::child(*p, 0).set_active(false);
    _sc->PlayCollisionSound();
    // The 0.2 s delay matches the last pipe's own move, so the machine leaves when the pipe has
    // arrived.
    if (_pipe->pipe_no == 4) start_sequence(MachineBack(0.2f));
}

void HS_HeartMachine::register_type() {
    engine::Registry::instance()
        .add<HS_HeartMachine>("HS_HeartMachine")
        .field("machine_img", &HS_HeartMachine::machine_img)
        .field("machineSprites", &HS_HeartMachine::machineSprites)
        .field("tween", &HS_HeartMachine::tween)
        .field("pipes", &HS_HeartMachine::pipes)
        .field("pipe_hints", &HS_HeartMachine::pipe_hints)
        .field("Drag_hintPointer", &HS_HeartMachine::Drag_hintPointer)
        .field("Drag_Hint", &HS_HeartMachine::Drag_Hint)
        .field("Drag_Hint_IntialPostion", &HS_HeartMachine::Drag_Hint_IntialPostion)
        .method("BringPipe", &HS_HeartMachine::BringPipe)
        .method("PipeBeginDrag", &HS_HeartMachine::PipeBeginDrag)
        .method("PipeDrag", &HS_HeartMachine::PipeDrag)
        .method("PipeClick", &HS_HeartMachine::PipeClick)
        .method("ChangePipeTags", &HS_HeartMachine::ChangePipeTags)
        .method("heartbeat_start", &HS_HeartMachine::heartbeat_start)
        .sequence("BringMachine", &HS_HeartMachine::BringMachine)
        .sequence("MachineBack", &HS_HeartMachine::MachineBack)
        .sequence("Drager_hint", &HS_HeartMachine::Drager_hint)
        .sequence("heartbeat", &HS_HeartMachine::heartbeat);
}

}  // namespace heart
