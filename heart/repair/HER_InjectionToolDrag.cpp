/*
 * Runs the syringe through carrying, pumping and returning, with canMove and canInject choosing
 * what a drag means. While canMove is set, a drag carries the tool; on_target clears it and PopE
 * then sets canInject, so the same drag now counts strokes in pump. A full dose starts MoveBackE,
 * which refills the syringe for another injury or reports to the manager.
 */
#include "heart/repair/HER_InjectionToolDrag.h"

#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "heart/HeartMotions.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

using engine::EaseType;

HER_InjectionToolDrag::HER_InjectionToolDrag() {
    canMove = true;
    targetTag = "_InjectionInjury";
}

void HER_InjectionToolDrag::Start() {
    HER_Tool::Start();
    imgOfSyrum = &heart::need<engine::Image>(*syrumGO);
    // The plunger's full position, restored for each refill because pump moves it down one unit a
    // stroke.
    handlePos = injectionHandle->transform().local_position();
}

void HER_InjectionToolDrag::ObjectBeginDrag() {
    if (!canMove) return;
    isBegin = true;
    hang_under_finger(transform(), {-150, 150}, followDepth);
    ShowHandPicture();
    box().set_enabled(true);
    set_pulse(false);
    hint->set_active(true);
    transform().set_local_scale({0.8f, 0.8f, 0.8f});
    if (Drag_Hint) Drag_Hint->set_active(false);
}

void HER_InjectionToolDrag::ObjectDrag() {
    if (canMove && isBegin) {
        hang_under_finger(transform(), {-150, 60}, followDepth);
        return;
    }
    // Between landing and the end of PopE both flags are false, so a drag does nothing.
    if (!canMove && canInject) pump();
}

// Gives the stroke counter its starting height, so the first stroke is measured from where the
// finger went down.
void HER_InjectionToolDrag::ObjectPointerDown() {
    if (isCollided && canInject) strokes.begin(engine::Input::mouse_position().y);
}

void HER_InjectionToolDrag::ObjectPointerUp() {
    // With the syringe on an injury, lifting the finger must not send it home: the dose may be
    // pumped in several presses.
    if (!canMove) return;
    move_under(*stationaryParent);
    heart::move_local(game_object(), home, 0.3f, EaseType::Linear);
    ShowTrayPicture();
    box().set_enabled(false);
    set_pulse(true);
    hint->set_active(false);
}

void HER_InjectionToolDrag::on_target(engine::Collider2D& injury) {
    hint->set_active(false);
    Injection_Hint->set_active(true);
    imgOfother = &heart::need<engine::Image>(injury.game_object());
    // Re-parented before the tween, since {-87, 98} is measured from the injury.
    move_under(injury.game_object());
    box().set_enabled(false);
    canMove = false;
    heart::move_local(game_object(), {-87, 98, 0}, 0.5f, EaseType::Linear);
    heart::rotate_local_z(game_object(), 221, 0.5f, EaseType::Linear);
    ++count;
    _soundController->PlayCollisionSound();
    isCollided = true;
    start_sequence(PopE());
}

// Pumping opens only once the pop has ended, so strokes made during it are not counted.
engine::Sequence HER_InjectionToolDrag::PopE() {
    engine::Sequence swell = heart::pop(&game_object(), {1.1f, 1.1f, 1.1f}, {0.8f, 0.8f, 0.8f}, 0.13f, 0.13f);
    co_await swell;
    canInject = true;
}

void HER_InjectionToolDrag::pump() {
    if (!strokes.stroke(engine::Input::mouse_position().y)) return;
    Injection_Hint->set_active(false);
    fillAmountSyrum += 0.01f;
    engine::Color c = imgOfother->color();
    // Each stroke takes 0.01 off the alpha: from 1, 71 strokes leave about 0.29, which the
    // finishing branch then clears to 0.
    imgOfother->set_color({1, 1, 1, c.a - 0.01f});
    engine::Vector3 p = injectionHandle->transform().local_position();
    injectionHandle->transform().set_local_position({p.x, p.y - 1, p.z});
    imgOfSyrum->set_fill_amount(fillAmountSyrum);
    // Compared in double, as the dose is: with float steps of 0.01 this is the 71st stroke.
    if (static_cast<double>(fillAmountSyrum) > 0.7) {
        // Cleared at once, so that further drag steps cannot pass the dose again and start a
        // second return.
        canInject = false;
        imgOfother->set_color({1, 1, 1, 0});
        imgOfother->game_object().send_message("EnableParticle");
        start_sequence(MoveBackE());
    }
}

engine::Sequence HER_InjectionToolDrag::MoveBackE() {
    canMove = false;
    ShowTrayPicture();
    move_under(*stationaryParent);
    heart::rotate_local_z(game_object(), 0, 0.5f);
    heart::move_local(game_object(), home, 0.3f, EaseType::Linear);
    // Outlasts the 0.5 s turn and the 0.3 s slide, so the tool is re-armed or reported only when
    // it rests in the tray.
    co_await engine::Wait{1};
    box().set_enabled(false);
    isCollided = false;
    set_pulse(false);
    // on_target has already counted this injury: counts 1 and 2 refill and unlock the syringe,
    // while 3 leaves canMove false and reports.
    if (count < 3) {
        canInject = false;
        isBegin = false;
        injectionHandle->transform().set_local_position(handlePos);
        set_pulse(true);
        box().set_enabled(true);
        fillAmountSyrum = 0;
        imgOfSyrum->set_fill_amount(0);
        canMove = true;
    } else {
        report("InjectionDone");
    }
}

void HER_InjectionToolDrag::register_type() {
    engine::Registry::instance()
        .add<HER_InjectionToolDrag>("HER_InjectionToolDrag")
        .base<HER_Tool>()
        .field("Injection_Hint", &HER_InjectionToolDrag::Injection_Hint)
        .field("hint", &HER_InjectionToolDrag::hint)
        .field("injectionHandle", &HER_InjectionToolDrag::injectionHandle)
        .field("syrumGO", &HER_InjectionToolDrag::syrumGO)
        .method("ObjectPointerDown", &HER_InjectionToolDrag::ObjectPointerDown)
        .method("ObjectPointerUp", &HER_InjectionToolDrag::ObjectPointerUp)
        .method("ObjectBeginDrag", &HER_InjectionToolDrag::ObjectBeginDrag)
        .method("ObjectDrag", &HER_InjectionToolDrag::ObjectDrag)
        .method("ObjectEndDrag", &HER_InjectionToolDrag::ObjectEndDrag)
        .method("EnableTween", &HER_InjectionToolDrag::EnableTween)
        .sequence("PopE", &HER_InjectionToolDrag::PopE)
        .sequence("MoveBackE", &HER_InjectionToolDrag::MoveBackE);
}

}  // namespace heart
