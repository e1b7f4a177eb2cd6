/*
 * Drives two tools that close a treatment, the syringe and the bandage. The syringe works in two
 * stages: contact only lays it on the spot and remembers that spot, and StartSucking then runs two
 * coroutines side by side, one emptying the spot and one filling the syringe. The filling one
 * leads on to DoneRemovingDirt, which resets the syringe for another spot or hands over. The
 * bandage needs no second action: contact dresses the wound at once, and BandageStep either
 * readies the tool for the next wound or ends the level.
 */
#include "legclinic/tools/InjectionBandage.h"

#include <algorithm>

#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/tools/Targets.h"

namespace FootSurgery_Module {

// ---- syringe

void InjectionToolScript::on_contact(engine::GameObject& target) {
    leg_sound(LegSound::InjectionInsert);
    leg_reaction(LegMood::Sad);
    lockOn(target, {.onTop = true, .under = true, .stays = true});
    placeOn(target);
    // Kept for StartSucking, which gets no target of its own.
    thisDirt = &target;
}

// Needs a spot under the syringe and no drawing in progress. isSucking_ stays set until the
// syringe has been reset, so repeated taps cannot start a second drawing and count the spot twice.
void InjectionToolScript::StartSucking() {
    if (isSucking_ || !controller().isOnDirt || !thisDirt) return;
    isSucking_ = true;
    leg_sound(LegSound::Suck);
    voice(&GamePlayManager::PlayInjection);
    mood("CharacterIsInPain");
    start_sequence(StartDirtAnimationRoutine());
}

engine::Sequence InjectionToolScript::StartDirtAnimationRoutine() {
    engine::Ref<engine::GameObject> spot = thisDirt;
    if (spot)
        if (engine::GameObject* content = dirtOf(*spot))
            engine::iTween::scale_to(*content, {{"scale", engine::Vector3{0, 0, 0}},
                                                {"time", 2.0f},
                                                {"easetype", engine::EaseType::Linear},
                                                {"islocal", true}});
    // Runs alongside this sequence; both last about two seconds, so the spot empties while the
    // syringe fills.
    start_sequence(AnimateSucktion());
    co_await engine::Wait{2};
    leg_sound_stop(LegSound::Suck);
    leg_reaction(LegMood::Sad);
    mood("CharacterIsNormal");
    if (spot) finish_particle_on(*spot);
}

engine::Sequence InjectionToolScript::AnimateSucktion() {
    medicineImage = GO_medicine ? GO_medicine->get_component<engine::Image>() : nullptr;
    // Read before the tween moves the stick, since DoneRemovingDirt puts it back at this position.
    defaultStickPosition =
        GO_InjectionStick ? GO_InjectionStick->transform().local_position() : engine::Vector3{};
    if (GO_InjectionStick) move_local(*GO_InjectionStick, injectionStickTweenPosition, 2);
    if (medicineImage) {
        // A tenth every 0.2 seconds: from empty that is about ten steps, or 2 seconds, the same as
        // the stick's tween. The min keeps rounding from pushing the fill above 1.
        do {
            medicineImage->set_fill_amount(std::min(1.0f, medicineImage->fill_amount() + 0.1f));
            co_await engine::Wait{0.2f};
        } while (medicineImage && medicineImage->fill_amount() < 1);
    }
    start_sequence(DoneRemovingDirt());
}

engine::Sequence InjectionToolScript::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    // Cleared first, so StartSucking refuses this spot from now on.
    c.isOnDirt = false;
    c.MoveBack();
    bool last = countOne();
    co_await engine::Wait{0.5f};
    // Emptied and pulled back only half a second after the return has begun, ready for the next
    // spot.
    if (medicineImage) medicineImage->set_fill_amount(0);
    if (GO_InjectionStick) GO_InjectionStick->transform().set_local_position(defaultStickPosition);
    co_await engine::Wait{1};
    // Released 1.5 seconds after the return began, once the medicine and the stick are back at
    // their starting state.
    isSucking_ = false;
    if (!last) co_return;
    c.ToolIsOver();
    c.MoveOut();
    handOverIn(0.3f);
}

void InjectionToolScript::register_type() {
    engine::Registry::instance()
        .add<InjectionToolScript>("FootSurgery_Module.InjectionToolScript")
        .base<LegTool>()
        .field("GO_medicine", &InjectionToolScript::GO_medicine)
        .field("GO_InjectionStick", &InjectionToolScript::GO_InjectionStick)
        .field("injectionStickTweenPosition", &InjectionToolScript::injectionStickTweenPosition)
        .method("StartSucking", &InjectionToolScript::StartSucking)
        .sequence("DoneRemovingDirt", &InjectionToolScript::DoneRemovingDirt);
}

// ---- bandage

void BandageToolScript::on_contact(engine::GameObject& target) {
    on_top(target);
    collider_off(target);
    ownColliderOff();
    // Movement is blocked while the bandage is laid; isNotMoving is called in BandageStep once the
    // tool has had time to get home.
    controller().canMove = false;
    hint_off(target);
    // The bandage in hand disappears as it is used. BandageStep shows it again only if countOne
    // says wounds remain.
    if (GO_bandageSprite) GO_bandageSprite->set_active(false);
    leg_sound(LegSound::Bandage);
    finish_particle_on(target);
    if (auto* wound = target.get_component<BandageToolSupportScript>()) wound->EnableBandage();
    start_sequence(BandageStep());
}

// With wounds left, a new bandage appears after 0.5 + 1 + 0.45 = 1.95 seconds. After the last
// wound the voice comes at 3 seconds, the level ends at 4 and the tool is switched off at 4.3.
engine::Sequence BandageToolScript::BandageStep() {
    MoveTool_Controller& c = controller();
    co_await engine::Wait{0.5f};
    c.MoveBack();
    co_await engine::Wait{1};
    c.isNotMoving();
    if (!countOne()) {
        co_await engine::Wait{0.45f};
        if (GO_bandageSprite) GO_bandageSprite->set_active(true);
        co_return;
    }
    co_await engine::Wait{1.5f};
    c.ToolIsOver();
    voice(&GamePlayManager::PlayLevelComplete);
    co_await engine::Wait{1};
    leg_sound(LegSound::GoodJob);
    SetLevelPref();
    MoveOut();
    co_await engine::Wait{0.3f};
    game_object().set_active(false);
}

// Moves the holder out, where the other tools use their controller's MoveOut.
void BandageToolScript::MoveOut() {
    holderOut();
}

void BandageToolScript::SetLevelPref() {
    levelEnd();
}

void BandageToolScript::register_type() {
    engine::Registry::instance()
        .add<BandageToolScript>("FootSurgery_Module.BandageToolScript")
        .base<LegTool>()
        .field("GO_bandageSprite", &BandageToolScript::GO_bandageSprite)
        .method("MoveOut", &BandageToolScript::MoveOut)
        .method("SetLevelPref", &BandageToolScript::SetLevelPref)
        .sequence("BandageStep", &BandageToolScript::BandageStep);
}

}  // namespace FootSurgery_Module
