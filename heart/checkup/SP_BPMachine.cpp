/*
 * Judges the rhythm of the presses on the bulb and turns them into a reading. Press sorts each one
 * by its gap to the previous press and by the running count: a fast one leads to Reset, an
 * ordinary one to MoveBpArrow, and the finishing one sends the machine away and starts the cuff's
 * BPBack. The bulb's tag is the lock that Press checks first.
 */
#include "heart/checkup/SP_BPMachine.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "heart/HeartTween.h"
#include "heart/checkup/SP_BP.h"

namespace heart {

using engine::EaseType;

void SP_BPMachine::Awake() {
    _bp = engine::find_object_of_type<SP_BP>();
    _slowdown = engine::find_object_of_type<SP_Slowdown>();
    _sc = engine::find_object_of_type<SoundController>();
}

void SP_BPMachine::BringMachine() {
    heart::move_local(game_object(), {0, 0, 0}, 0.5f, EaseType::EaseInOutBack);
}

void SP_BPMachine::MachineBack() {
    heart::move_local(game_object(), {300, 0, 0}, 0.5f, EaseType::EaseInOutBack);
    _bp->start_sequence("BPBack");
}

void SP_BPMachine::Unpress() {
    comp_bp->set_enabled(false);
    moving_bp->set_enabled(true);
}

// The count includes the current press when it is tested. With presses 0.5 s apart, the first five
// turn the needle and the sixth finishes. A sixth press after only 0.2 s fits neither special
// case, so it counts as an ordinary squeeze and a later slow press finishes.
void SP_BPMachine::Press() {
    engine::GameObject& bulb = moving_bp->game_object();
    if (bulb.compare_tag("Untagged")) return;
    ++clicks;
    currentTime = engine::Time::time();
    float d = currentTime - previousTime;
    if (d <= 0.3f && clicks <= 5) {
        _slowdown->ShowPopup();
        _sc->onBpCheckWrong->play();
        bulb.set_tag("Untagged");
        start_sequence(Reset());
    } else if (d > 0.3f && clicks >= 6 && !done) {
        SoundController::_sc->PlayBPMax();
        bulb.set_tag("Untagged");
        MachineBack();
        done = true;
    } else {
        _sc->Bp_Check_Emotions->play();
        _sc->ClickBP();
        comp_bp->set_enabled(true);
        moving_bp->set_enabled(false);
        start_sequence(MoveBpArrow());
    }
    previousTime = currentTime;
}

// The wait and the turn take 0.3 s together, so a press later than that finds the needle settled.
// From the 180 set by Reset, five squeezes give 144, 108, 72, 36 and 0.
engine::Sequence SP_BPMachine::MoveBpArrow() {
    co_await engine::Wait{0.1f};
    heart::rotate_local_z(*bp_arrow, bp_arrow->transform().local_euler_angles().z - 36, 0.2f,
                          EaseType::Linear);
}

engine::Sequence SP_BPMachine::Reset() {
    clicks = 0;
    heart::rotate_local_z(*bp_arrow, 180, 0.2f, EaseType::Linear);
    // Outlasts the 0.2 s turn, so the bulb takes presses again only after the needle is back.
    co_await engine::Wait{0.25f};
    moving_bp->game_object().set_tag("ClickToolTag");
}

void SP_BPMachine::register_type() {
    engine::Registry::instance()
        .add<SP_BPMachine>("SP_BPMachine")
        .field("bp_arrow", &SP_BPMachine::bp_arrow)
        .field("moving_bp", &SP_BPMachine::moving_bp)
        .field("comp_bp", &SP_BPMachine::comp_bp)
        .method("BringMachine", &SP_BPMachine::BringMachine)
        .method("MachineBack", &SP_BPMachine::MachineBack)
        .method("Press", &SP_BPMachine::Press)
        .method("Unpress", &SP_BPMachine::Unpress)
        .sequence("MoveBpArrow", &SP_BPMachine::MoveBpArrow)
        .sequence("Reset", &SP_BPMachine::Reset);
}

}  // namespace heart
