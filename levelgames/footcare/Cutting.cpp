/*
 * Runs three foot-care tools from first touch to finished step. A trigger contact passes
 * FootCareTool::accepts, which wants the manager's work flag and a matching tag, and then starts
 * the tool's own work on the touched object. The cutter and the trimmer count finished objects,
 * while the tweezers lock onto one pimple and pump it from Update while the pointer is down. Each
 * ends in its ToolWorkCompleted, which leaves the done effect and reports through the MoveMe drag.
 * The manager's toolCanWork and ToolCanMove flags are shared state that these tools both read and
 * write.
 */
#include "levelgames/footcare/Cutting.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/iTween.h"
#include "kit/DestoryMe.h"
#include "levelgames/footcare/GameManager_Hyper.h"
#include "levelgames/footcare/MoveMe.h"

namespace levelgames {

void NailCutter::OnTriggerEnter2D(engine::Collider2D& other) {
    if (accepts(other)) OnCollitionWork(other);
}

// Cuts one piece loose. The body is optional: a piece without one gets no push but is still
// counted.
void NailCutter::OnCollitionWork(engine::Collider2D& other) {
    engine::GameObject& piece = other.game_object();
    auto* body = other.attached_rigidbody();
    // Must come before the push, since a kinematic body does not respond to forces.
    if (body) body->set_is_kinematic(false);
    play(NailCutSound);
    if (body)
        body->add_relative_force({engine::Random::range(ForceOnX_Min, ForceOnX_Max) * speed,
                                  engine::Random::range(ForceOnY_Min, ForceOnY_Max) * speed});
    start_sequence(AnimationWork());
    // With its collider off the piece cannot trigger the cutter again, so one piece adds one to
    // the count.
    other.set_enabled(false);
    if (auto* destroyer = piece.get_component<DestoryMe>()) destroyer->set_enabled(true);
    buzz();
    count();
}

engine::Sequence NailCutter::AnimationWork() {
    if (objectRender) objectRender->sprite = NailCutter_Close;
    co_await engine::Wait{AnimationTime};
    if (objectRender) objectRender->sprite = NailCutter_Open;
}

// The test is for equality, so the step is reported once, as the count reaches the total: with
// TotalCount 3 the third cut reports and a fourth, making 4, does not. CurrentCount therefore has
// to start below TotalCount.
void NailCutter::count() {
    ++CurrentCount;
    if (CurrentCount == TotalCount) ToolWorkCompleted();
}

// Lets a caller add to the count by its registered name without a collision; it can finish the
// step just as a cut does.
void NailCutter::CheckMyCount() {
    count();
}

void NailCutter::ToolWorkCompleted() {
    done_effect();
    report_done();
}

void NailCutter::register_type() {
    // DonePartical and UseVibration are registered by the base type, so they are not listed again
    // here.
    engine::Registry::instance()
        .add<NailCutter>("NailCutter")
        .base<FootCareTool>()
        .field("speed", &NailCutter::speed)
        .field("ForceOnX_Min", &NailCutter::ForceOnX_Min)
        .field("ForceOnX_Max", &NailCutter::ForceOnX_Max)
        .field("ForceOnY_Min", &NailCutter::ForceOnY_Min)
        .field("ForceOnY_Max", &NailCutter::ForceOnY_Max)
        .field("TotalCount", &NailCutter::TotalCount)
        .field("CurrentCount", &NailCutter::CurrentCount)
        .field("Animation_Work", &NailCutter::Animation_Work)
        .field("NailCutter_Open", &NailCutter::NailCutter_Open)
        .field("NailCutter_Close", &NailCutter::NailCutter_Close)
        .field("objectRender", &NailCutter::objectRender)
        .field("AnimationTime", &NailCutter::AnimationTime)
        .field("NailCutSound", &NailCutter::NailCutSound)
        .method("CheckMyCount", &NailCutter::CheckMyCount)
        .method("ToolWorkCompleted", &NailCutter::ToolWorkCompleted)
        .sequence("AnimationWork", &NailCutter::AnimationWork);
}

void Trimmer::Update() {
    if (engine::Input::get_mouse_button(0) && Animation_Work && work_allowed()) {
        if (Machine_On_OFF) {
            Machine_On_OFF->stop();
            Machine_On_OFF->play();
        }
        switch_source(MachineSound, true);
        // Every held frame starts its own delayed flip. With AnimationTime 0.5 the picture first
        // changes half a second after the press, then once for each held frame, and flips already
        // started still land after the release.
        start_sequence(AnimationWork(AnimationTime));
    } else if (engine::Input::get_mouse_button_up(0)) {
        play(Machine_On_OFF);
        switch_source(MachineSound, false);
    }
}

engine::Sequence Trimmer::AnimationWork(float seconds) {
    co_await engine::Wait{seconds};
    if (objectRender) objectRender->sprite = objectRender->sprite == sprite1 ? sprite2 : sprite1;
}

void Trimmer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (accepts(other)) OnCollitionWork(other);
}

// The effect appears at once, but the hair goes only when OffObject has waited; the count changes
// there and not here.
void Trimmer::OnCollitionWork(engine::Collider2D& other) {
    spawn(Particals, other.transform().position());
    start_sequence(OffObject(engine::Ref<engine::GameObject>(&other.game_object())));
    buzz();
}

engine::Sequence Trimmer::OffObject(engine::Ref<engine::GameObject> hair) {
    co_await engine::Wait{DeclayInParticals};
    // The hair may have been destroyed during the wait, or hidden by an earlier sequence if it was
    // touched twice. Leaving here keeps it from being counted again.
    if (!hair || !hair->active_in_hierarchy()) co_return;
    play(HairCut);
    hair->set_active(false);
    --TotalObjectCount;
    // The latch holds the report to one even if there are more hairs than the count: from 2, the
    // second hair reaches 0 and reports, and a third makes -1 but finds done_ set.
    if (TotalObjectCount <= 0 && !done_) {
        done_ = true;
        if (GameManager_Hyper::instance) GameManager_Hyper::instance->toolCanWork = false;
        engine::log_info("TOTALLLLL OBJECT COUNT TRIMMERRRR: " + std::to_string(TotalObjectCount));
        ToolWorkCompleted();
    }
}

void Trimmer::ToolWorkCompleted() {
    done_effect();
    report_done();
}

void Trimmer::register_type() {
    engine::Registry::instance()
        .add<Trimmer>("Trimmer")
        .base<FootCareTool>()
        .field("TotalObjectCount", &Trimmer::TotalObjectCount)
        .field("EmitParticals", &Trimmer::EmitParticals)
        .field("Particals", &Trimmer::Particals)
        .field("DeclayInParticals", &Trimmer::DeclayInParticals)
        .field("Animation_Work", &Trimmer::Animation_Work)
        .field("sprite1", &Trimmer::sprite1)
        .field("sprite2", &Trimmer::sprite2)
        .field("objectRender", &Trimmer::objectRender)
        .field("AnimationTime", &Trimmer::AnimationTime)
        .field("MachineSound", &Trimmer::MachineSound)
        .field("HairCut", &Trimmer::HairCut)
        .field("Machine_On_OFF", &Trimmer::Machine_On_OFF)
        .method("ToolWorkCompleted", &Trimmer::ToolWorkCompleted);
}

void Twizer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (accepts(other)) CollionWork(other);
}

void Twizer::OnTriggerExit2D(engine::Collider2D& other) {
    if (!same_tag(other.game_object())) return;
    // While the tweezers are settled ToolCanMove is false, so an exit caused by moving or shaking
    // them does not end the squeeze.
    if (GameManager_Hyper::instance && GameManager_Hyper::instance->ToolCanMove) Collition_Stayed = false;
}

// Settles the tweezers on a target. The target carries the tag and the collider, and its first
// child is taken as the pimple, so a target without children is refused before anything changes.
void Twizer::CollionWork(engine::Collider2D& other) {
    engine::GameObject& target = other.game_object();
    if (target.transform().child_count() == 0) {
        engine::log_warning(target.name() + ": a pimple target holds no pimple");
        return;
    }
    Pimple = engine::Ref<engine::GameObject>(&target.transform().get_child(0)->game_object());
    PimpleParent = engine::Ref<engine::GameObject>(&target);
    if (TwizerParent) {
        TwizerParent->transform().set_parent(&target.transform(), true);
        // Both objects now have the same parent, so equal local positions put the tweezers exactly
        // on the pimple.
        TwizerParent->transform().set_local_position(Pimple->transform().local_position());
    }
    if (TwizerImage)
        if (auto* r = TwizerImage->get_component_in_children<engine::SpriteRenderer>())
            r->sorting_layer_name = SortingOrderName;
    // Holds the tool in place for the squeeze; ToolWorkCompleted sets the flag back to true.
    if (GameManager_Hyper::instance) GameManager_Hyper::instance->ToolCanMove = false;
    Collition_Stayed = true;
    buzz();
}

void Twizer::Update() {
    if (engine::Input::get_mouse_button(0) && Collition_Stayed && PimpleParent &&
        PimpleParent->active_in_hierarchy())
        OnPress();
}

// Runs once per frame while the pointer is held. The size is checked before pumping and only along
// x: with a limit of 2, a pimple at exactly 2 is pumped again and one at 2.1 bursts.
void Twizer::OnPress() {
    if (!Pimple) return;
    if (Pimple->transform().local_scale().x > MaxPimpleSize.x) {
        ToolWorkCompleted();
        return;
    }
    engine::iTween::scale_add(*Pimple, PumpSize, TimeToPump);
    AnimationWork();
    play(PimpleSound);
    buzz();
}

void Twizer::AnimationWork() {
    if (TwizerImage) engine::iTween::punch_rotation(*TwizerImage, Twizer_Rotation_Vector, AnimateTime);
}

// One burst pimple finishes the step; there is no count. Clearing Collition_Stayed stops Update
// from pressing again.
void Twizer::ToolWorkCompleted() {
    MoveMe* m = drag();
    engine::log_info("------" + (m ? m->game_object().name() : std::string()));
    if (m) m->This_ToolWorkCompleted();
    done_effect();
    if (GameManager_Hyper::instance) GameManager_Hyper::instance->ToolCanMove = true;
    if (Pimple) spawn(Particals, Pimple->transform().position());
    Collition_Stayed = false;
    // This hides the pimple and also the tweezers, if TwizerParent was set, because CollionWork
    // made them children of this target.
    if (PimpleParent) PimpleParent->set_active(false);
}

void Twizer::register_type() {
    engine::Registry::instance()
        .add<Twizer>("Twizer")
        .base<FootCareTool>()
        .field("Pimple", &Twizer::Pimple)
        .field("PimpleParent", &Twizer::PimpleParent)
        .field("PumpSize", &Twizer::PumpSize)
        .field("TimeToPump", &Twizer::TimeToPump)
        .field("MaxPimpleSize", &Twizer::MaxPimpleSize)
        .field("EmitParticals", &Twizer::EmitParticals)
        .field("Particals", &Twizer::Particals)
        .field("DeclayInParticals", &Twizer::DeclayInParticals)
        .field("Collition_Stayed", &Twizer::Collition_Stayed)
        .field("TwizerParent", &Twizer::TwizerParent)
        .field("Twizer_Rotation_Vector", &Twizer::Twizer_Rotation_Vector)
        .field("TwizerImage", &Twizer::TwizerImage)
        .field("Twizer_Scale_Vector", &Twizer::Twizer_Scale_Vector)
        .field("AnimateTime", &Twizer::AnimateTime)
        .field("SortingOrderName", &Twizer::SortingOrderName)
        .field("PimpleSound", &Twizer::PimpleSound)
        .method("OnPress", &Twizer::OnPress)
        .method("ToolWorkCompleted", &Twizer::ToolWorkCompleted);
}

}  // namespace levelgames
