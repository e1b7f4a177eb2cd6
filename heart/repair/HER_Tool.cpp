/*
 * Holds the common drag-tool behaviour of the heart repair and the tools built on it: wall pipe,
 * laser, gel tube, spray and shock paddle. A tool is dragged while canMove is set; on reaching its
 * target it usually locks itself, plays a pop in a sequence, acts on the target by message and
 * then goes home or passes the turn on. Tools with several targets keep their own count and call
 * report only after the last. The waits in the sequences are tuned to the tweens started just
 * before them.
 */
#include "heart/repair/HER_Tool.h"

#include "engine/Engine.h"
#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenScale.h"
#include "heart/HeartMotions.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/repair/HER_SubManager.h"

namespace heart {

using engine::EaseType;

// ---- the shared shape

HER_Tool::HER_Tool() {
    followOffset = {-150, 150};
    returnTime = 0.3f;
    returnEase = EaseType::Linear;
    lockedTag.clear();
}

void HER_Tool::Start() {
    _soundController = engine::find_object_of_type<SoundController>();
    // May find nothing: set_pulse checks for that, so a tool without a pulse tween works too.
    pulse = get_component<engine::TweenScale>();
    // Only tools with a hint hand set need hint points; for them an empty Drag_hintPointer makes
    // this call throw.
    if (Drag_Hint) start_sequence(Drager_hint(0));
}

engine::Sequence HER_Tool::Drager_hint(int i) {
    // The size is cast to int so that a negative index is compared as signed and caught, not
    // turned into a huge unsigned number.
    if (i < 0 || i >= static_cast<int>(Drag_hintPointer.size()))
        engine::throw_missing_reference("hint point");
    return heart::hand_hint(Drag_Hint, Drag_Hint_IntialPostion, Drag_hintPointer[static_cast<size_t>(i)]);
}

// Swaps the tray look for the in-hand look. Each object is optional, so a tool may have just one
// of them.
void HER_Tool::showLook(bool inHand) {
    if (stationaryGO) stationaryGO->set_active(!inHand);
    if (moveableGO) moveableGO->set_active(inHand);
}

void HER_Tool::set_pulse(bool on) {
    if (pulse) pulse->set_enabled(on);
}

void HER_Tool::setHints(bool on) {
    if (hintParent) hintParent->set_active(on);
}

void HER_Tool::on_pick_up() {
    isBegin = true;
    heart::scale_to(game_object(), {1, 1, 1}, 0.3f, EaseType::Linear);
    if (Drag_Hint) Drag_Hint->set_active(false);
}

void HER_Tool::on_let_go() {
    heart::scale_to(game_object(), {1, 1, 1}, 0.3f, EaseType::Linear);
}

// Hands the sequence back for the caller to await, so that the next step starts only when the
// swell is over.
engine::Sequence HER_Tool::pop() {
    return heart::pop(&game_object(), {1.2f, 1.2f, 1.2f}, {1, 1, 1}, 0.13f, 0.13f);
}

// The text must be a method name registered by the manager's class, as HER_SubManager does for the
// reports sent below.
void HER_Tool::report(const char* message) {
    manager->send_message(message);
}

engine::BoxCollider2D& HER_Tool::box() const {
    return heart::need<engine::BoxCollider2D>(game_object());
}

void HER_Tool::register_type() {
    // Scene data and messages find members by these strings, so they must keep their spelling even
    // where it differs from the C++ name, as with home. MoveBack is registered here and not again
    // by the tools that define their own; ShockAnimE sends it to the paddles by this name.
    engine::Registry::instance()
        .add<HER_Tool>("heart.HER_Tool")
        .base<kit::DragTool>()
        .field("stationaryParent", &HER_Tool::stationaryParent)
        .field("canMove", &HER_Tool::canMove)
        .field<engine::Vector3>("stationartyPos", &HER_Tool::home)
        .field("stationaryGO", &HER_Tool::stationaryGO)
        .field("moveableGO", &HER_Tool::moveableGO)
        .field("hintParent", &HER_Tool::hintParent)
        .field("manager", &HER_Tool::manager)
        .field("Drag_hintPointer", &HER_Tool::Drag_hintPointer)
        .field("Drag_Hint", &HER_Tool::Drag_Hint)
        .field("Drag_Hint_IntialPostion", &HER_Tool::Drag_Hint_IntialPostion)
        .method<void>("ObjectPointerDown", &HER_Tool::BeginDrag)
        .method<void>("ObjectDrag", &HER_Tool::Drag)
        .method<void>("ObjectPointerUp", &HER_Tool::EndDrag)
        .method("MoveBack", &HER_Tool::MoveBack)
        .sequence("Drager_hint", &HER_Tool::Drager_hint);
}

// ---- pipe

void HER_WallPipe::BeginDrag() {
    if (Drag_Hint) Drag_Hint->set_active(false);
    // The pipe's second role, open once the shock is over: a press sends it straight up, keeping
    // its x. isDone lets each pipe count only once towards the four that GamePlayEnd waits for.
    if (_manager->isGameplayDone && !isDone) {
        if (hintForRemovePipe) hintForRemovePipe->set_active(false);
        isDone = true;
        heart::move_local(game_object(), {transform().local_position().x, 1400, 0}, 0.7f, EaseType::Linear);
        _manager->GamePlayEnd();
    }
    HER_Tool::BeginDrag();
}

// Sent by the pipe before this one half a second after it has connected, so the pipes become
// movable one after another.
void HER_WallPipe::NextPipe() {
    set_pulse(true);
    canMove = true;
    if (_tweenPos) _tweenPos->set_enabled(true);
}

bool HER_WallPipe::is_target(const engine::Collider2D& other) const {
    // Once joined to a wall, the pipe accepts no second one.
    return !isConnected && HER_Tool::is_target(other);
}

void HER_WallPipe::on_target(engine::Collider2D& other) {
    engine::GameObject& wall = other.game_object();
    isConnected = true;
    // Switched off and on again so that the effect starts afresh even if the object was already
    // active.
    finishParticle->set_active(false);
    finishParticle->set_active(true);
    canMove = false;
    wall.send_message("DisableHint");
    heart::need<engine::BoxCollider2D>(wall).set_enabled(false);
    // The parent is changed first because {-17, 100} is a position within the wall; the other way
    // round it would be applied under the old parent.
    transform().set_parent(&wall.transform());
    transform().set_local_position({-17, 100, 0});
    setHints(false);
    if (Drag_Hint) Drag_Hint->set_active(false);
    box().set_enabled(false);
    start_sequence(PopE());
    _soundController->PlayCollisionSound();
}

engine::Sequence HER_WallPipe::PopE() {
    engine::Sequence swell = pop();
    co_await swell;
    MoveBack();
}

// For a pipe this moves nothing: it stays on the wall, and MoveBackE passes the turn to nextTool
// after 0.5 s.
void HER_WallPipe::MoveBack() {
    start_sequence(MoveBackE());
}

engine::Sequence HER_WallPipe::MoveBackE() {
    co_await engine::Wait{0.5f};
    nextTool->send_message("NextPipe");
}

void HER_WallPipe::register_type() {
    engine::Registry::instance()
        .add<HER_WallPipe>("HER_WallPipe")
        .base<HER_Tool>()
        .field("_tweenPos", &HER_WallPipe::_tweenPos)
        .field("nextTool", &HER_WallPipe::nextTool)
        .field("finishParticle", &HER_WallPipe::finishParticle)
        .field("_manager", &HER_WallPipe::_manager)
        .field("hintForRemovePipe", &HER_WallPipe::hintForRemovePipe)
        .method("NextPipe", &HER_WallPipe::NextPipe)
        .sequence("PopE", &HER_WallPipe::PopE)
        .sequence("MoveBackE", &HER_WallPipe::MoveBackE);
}

// ---- laser

void HER_Laser::NextPipe() {
    set_pulse(true);
    canMove = true;
}

// The laser only flickers and sounds here; the fading is done by the fat piece itself, which sends
// FatRemoved when it is finished.
void HER_Laser::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("_HeartFat")) return;
    isEnter = true;
    // The handle is kept so that leaving the fat or finishing a piece can stop the loop in the
    // middle of a wait.
    flicker = start_sequence(LaserAnimE());
    _soundController->PlayLaserSound();
}

void HER_Laser::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.compare_tag("_HeartFat")) return;
    isEnter = false;
    stopFlicker();
    // The flicker may have been stopped in its dark half, so the light is set on explicitly.
    imgLaserOn->set_enabled(true);
    _soundController->StopLaserSound();
}

void HER_Laser::stopFlicker() {
    if (flicker) stop_sequence(flicker);
    // Emptied so that a second call, for example on leaving fat that has already been removed,
    // stops nothing.
    flicker = {};
}

// One blink takes 0.2 s, half lit and half dark, which makes five a second while contact lasts.
engine::Sequence HER_Laser::LaserAnimE() {
    while (isEnter) {
        imgLaserOn->set_enabled(true);
        co_await engine::Wait{0.1f};
        imgLaserOn->set_enabled(false);
        co_await engine::Wait{0.1f};
    }
}

void HER_Laser::FatRemoved() {
    isEnter = false;
    ++removeFatCount;
    stopFlicker();
    // Pieces one and two leave the laser free to move on; the third locks it and sends it home.
    if (removeFatCount > 2) {
        canMove = false;
        start_sequence(MoveBackE());
    }
}

engine::Sequence HER_Laser::MoveBackE() {
    heart::move_local(game_object(), home, 0.3f, EaseType::Linear);
    ShowTrayPicture();
    // Waits out the 0.3 s slide home. The report makes the manager slide the tool away, and the
    // two moves would otherwise overlap.
    co_await engine::Wait{0.5f};
    report("FatRemoved");
}

void HER_Laser::register_type() {
    engine::Registry::instance()
        .add<HER_Laser>("HER_Laser")
        .base<HER_Tool>()
        .field("imgLaserOn", &HER_Laser::imgLaserOn)
        .method("NextPipe", &HER_Laser::NextPipe)
        .method("FatRemoved", &HER_Laser::FatRemoved)
        .sequence("LaserAnimE", &HER_Laser::LaserAnimE)
        .sequence("MoveBackE", &HER_Laser::MoveBackE);
}

// ---- gel tube and spray tool

void HER_PressTool::NextPipe() {
    set_pulse(true);
    canMove = true;
}

// Exactly one of the two pictures is active after each call: the squeezed one or the plain one.
void HER_PressTool::press(bool on) {
    simpleMoveable->set_active(!on);
    pressedMoveable->set_active(on);
}

void HER_PressTool::register_type() {
    engine::Registry::instance()
        .add<HER_PressTool>("heart.HER_PressTool")
        .base<HER_Tool>()
        .field("simpleMoveable", &HER_PressTool::simpleMoveable)
        .field("pressedMoveable", &HER_PressTool::pressedMoveable)
        .method("NextPipe", &HER_PressTool::NextPipe);
}

void HER_GelTube::on_target(engine::Collider2D& other) {
    engine::GameObject& spot = other.game_object();
    box().set_enabled(false);
    // Tool and spot both lose their colliders, so neither the same contact nor a later pass can
    // count this spot twice.
    heart::need<engine::BoxCollider2D>(spot).set_enabled(false);
    // Kept for PopE, which sends its message only after the landing and the pop.
    otherGO = &spot;
    canMove = false;
    ++count;
    // Must come before the tweens: their position and angle are relative to the spot, so the tube
    // lands alike on each one.
    move_under(spot);
    heart::move_local(game_object(), {-64.5f, 86.4f, 0}, 0.3f, EaseType::Linear);
    heart::rotate_local_z(game_object(), 248.4f, 0.3f, EaseType::Linear);
    start_sequence(PopE());
}

engine::Sequence HER_GelTube::PopE() {
    // As long as the landing tweens, so the pop starts with the tube in place. The paste message
    // then goes out together with the squeezed picture.
    co_await engine::Wait{0.3f};
    engine::Sequence swell = pop();
    co_await swell;
    otherGO->send_message("EnablePaste");
    press(true);
    co_await engine::Wait{0.3f};
    press(false);
    co_await engine::Wait{0.2f};
    MoveBack();
}

void HER_GelTube::MoveBack() {
    canMove = false;
    start_sequence(MoveBackE());
}

engine::Sequence HER_GelTube::MoveBackE() {
    // Back under the tray parent first, because home is measured there and not within the spot.
    move_under(*stationaryParent);
    heart::rotate_local_z(game_object(), 0, 0.3f, EaseType::Linear);
    heart::move_local(game_object(), home, 0.3f, EaseType::Linear);
    ShowTrayPicture();
    co_await engine::Wait{0.5f};
    // With counts 1 and 2 the tube is unlocked and its collider comes back for another spot; the
    // third leaves it locked and reports.
    if (count < 3) {
        canMove = true;
        box().set_enabled(true);
    } else {
        report("GelDirtRemoved");
    }
}

void HER_GelTube::register_type() {
    engine::Registry::instance()
        .add<HER_GelTube>("HER_GelTube")
        .base<HER_PressTool>()
        .sequence("PopE", &HER_GelTube::PopE)
        .sequence("MoveBackE", &HER_GelTube::MoveBackE);
}

void HER_SprayTool::on_target(engine::Collider2D& other) {
    engine::GameObject& spot = other.game_object();
    box().set_enabled(false);
    heart::need<engine::BoxCollider2D>(spot).set_enabled(false);
    otherGO = &spot;
    canMove = false;
    ++count;
    // The place is picked by the spot's object name. Unlike the gel tube, the spray is not moved
    // under the spot, so these coordinates belong to the parent it has at that moment.
    if (spot.name() == "spray1") {
        heart::move_local(game_object(), {220, 340, 0}, 0.3f, EaseType::Linear);
        transform().set_local_euler_angles({0, 0, 0});
    } else if (spot.name() == "spray2") {
        // Mirrored: the nozzle faces the spot on the other side.
        heart::move_local(game_object(), {-220, 340, 0}, 0.3f, EaseType::Linear);
        transform().set_local_euler_angles({0, 180, 0});
    }
    start_sequence(PopE());
}

engine::Sequence HER_SprayTool::PopE() {
    // Goes out before the first wait, so the hint vanishes on contact while the dirt stays through
    // the puffs.
    otherGO->send_message("HintRemoved");
    co_await engine::Wait{0.3f};
    engine::Sequence swell = pop();
    co_await swell;
    // Three puffs of 0.3 s on and 0.2 s off, 1.5 s in all, each with its own sound.
    for (int i = 0; i < 3; ++i) {
        press(true);
        particle->set_active(true);
        _soundController->PlaySpray();
        co_await engine::Wait{0.3f};
        particle->set_active(false);
        press(false);
        co_await engine::Wait{0.2f};
    }
    otherGO->send_message("ImageFadeOut");
    MoveBack();
}

void HER_SprayTool::MoveBack() {
    canMove = false;
    start_sequence(MoveBackE());
}

engine::Sequence HER_SprayTool::MoveBackE() {
    move_under(*stationaryParent);
    // Undoes the half turn given for spray2, so the tool lies the right way round in the tray.
    transform().set_local_euler_angles({0, 0, 0});
    heart::move_local(game_object(), home, 0.3f, EaseType::Linear);
    ShowTrayPicture();
    co_await engine::Wait{0.5f};
    // The second spot is the last: report and leave with canMove still false.
    if (count > 1) {
        report("SprayDirtRemoved");
        co_return;
    }
    // Makes the pause 1 s in all, as long as the dirt's fade started just before the return, so
    // the tool is freed about when the first spot has cleared.
    co_await engine::Wait{0.5f};
    canMove = true;
    isBegin = false;
    box().set_enabled(true);
}

void HER_SprayTool::register_type() {
    engine::Registry::instance()
        .add<HER_SprayTool>("HER_SprayTool")
        .base<HER_PressTool>()
        .field("particle", &HER_SprayTool::particle)
        .sequence("PopE", &HER_SprayTool::PopE)
        .sequence("MoveBackE", &HER_SprayTool::MoveBackE);
}

// ---- shock paddle

void HER_ElectricShock::play_pick_up_sound() {
    _soundController->PlayToolBeginSound();
}

void HER_ElectricShock::on_target(engine::Collider2D& other) {
    box().set_enabled(false);
    canMove = false;
    other.game_object().send_message("DisableHint");
    // Snaps to the set place without a tween and keeps its parent, so collidedPos is in the same
    // space as home.
    transform().set_local_position(collidedPos);
    _soundController->PlayCollisionSound();
    setHints(false);
    start_sequence(PopE());
}

engine::Sequence HER_ElectricShock::PopE() {
    engine::Sequence swell = pop();
    co_await swell;
    // Sent after the pop, so the shock cannot start before the second paddle has finished its
    // swell.
    report("ElectricShockDone");
}

// The paddle stays on its target until ShockAnimE calls it home after the flash. canMove is not
// set again here, so it remains locked.
void HER_ElectricShock::MoveBack() {
    heart::scale_to(game_object(), {1, 1, 1}, 0.3f, EaseType::Linear);
    heart::move_local(game_object(), home, 0.3f, EaseType::Linear);
}

void HER_ElectricShock::register_type() {
    engine::Registry::instance()
        .add<HER_ElectricShock>("HER_ElectricShock")
        .base<HER_Tool>()
        .field("colliderName", &HER_ElectricShock::colliderName)
        .field("collidedPos", &HER_ElectricShock::collidedPos)
        .sequence("PopE", &HER_ElectricShock::PopE);
}

}  // namespace heart
