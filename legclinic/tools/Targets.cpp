/*
 * Holds the target side of the leg tools: each component sits on a target or tool and carries out
 * what a tool's work does there, such as laying the tool down, fading a picture, showing an object
 * or handing over. Tools call in through small methods, which start tweens or sequences and return
 * at once, so the visible change finishes later. References set in the scene may be empty, and the
 * methods then skip that part. Some steps are reached by name through invoke or send_message, so
 * the registered strings must match those names.
 */
#include "legclinic/tools/Targets.h"

#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "legclinic/tools/MoveToolController.h"

namespace FootSurgery_Module {

using engine::EaseType;
using engine::iTween;

// The call returns immediately and the fade runs on for `time` seconds. Children are excluded, so
// a picture nested under the faded object keeps its own alpha.
void fade_alpha(engine::GameObject& o, float alpha, float time) {
    iTween::fade_to(
        o, {{"alpha", alpha}, {"time", time}, {"easetype", EaseType::Linear}, {"includechildren", false}});
}

// A target without a ToolDirtSupportScript is passed over quietly, so tools can call this on
// whatever they touch.
void hint_off(engine::GameObject& target) {
    if (auto* dirt = target.get_component<ToolDirtSupportScript>()) dirt->DisableHint();
}

// ---- ToolDirtSupportScript

void ToolDirtSupportScript::SetToolPosition(engine::GameObject* tool) {
    // Stored before the stay test, so thisTool() also reports a tool that doesn't stay here, and a
    // null tool clears the record.
    thisTool_ = tool;
    if (!thisToolHasToStay || !tool) return;
    start_sequence(SetPositionRoutine());
}

// The tool is read back through the reference, so a null one skips the placing but still takes the
// wait. Position and angle are local, measured against the tool's parent.
engine::Sequence ToolDirtSupportScript::SetPositionRoutine() {
    if (engine::GameObject* tool = thisTool_.get()) {
        turn_local(*tool, toolRotationOnThisDirt, 0.1f);
        move_local(*tool, toolPositionOnThisDirt, 0.1f);
    }
    // Both tweens last 0.1 s, so a sequence that awaits this one resumes about 0.4 s after the
    // tool has settled. SetToolPosition itself doesn't wait.
    co_await engine::Wait{0.5f};
}

// Needs both the flag and the object, so clearing hasHint leaves an assigned hint untouched by
// this and by EnableHint.
void ToolDirtSupportScript::DisableHint() {
    if (hasHint && thisHint) thisHint->set_active(false);
}

void ToolDirtSupportScript::EnableHint() {
    if (hasHint && thisHint) thisHint->set_active(true);
}

void ToolDirtSupportScript::register_type() {
    engine::Registry::instance()
        .add<ToolDirtSupportScript>("FootSurgery_Module.ToolDirtSupportScript")
        .field("toolPositionOnThisDirt", &ToolDirtSupportScript::toolPositionOnThisDirt)
        .field("toolRotationOnThisDirt", &ToolDirtSupportScript::toolRotationOnThisDirt)
        .field("thisHint", &ToolDirtSupportScript::thisHint)
        .field("thisToolHasToStay", &ToolDirtSupportScript::thisToolHasToStay)
        .field("hasHint", &ToolDirtSupportScript::hasHint)
        .method("SetToolPosition", &ToolDirtSupportScript::SetToolPosition)
        .method("DisableHint", &ToolDirtSupportScript::DisableHint)
        .method("EnableHint", &ToolDirtSupportScript::EnableHint);
}

// ---- GermsKillController

void GermsKillController::Start() {
    // Only alpha is zeroed; the colour is kept, so KillGerm can fade the same splash in from
    // invisible.
    if (GO_GermSplashImage) {
        engine::Color c = GO_GermSplashImage->color();
        c.a = 0;
        GO_GermSplashImage->set_color(c);
    }
}

// The germ's fade and the splash's rise run side by side over one second. The germ object stays
// active at alpha 0; nothing here switches it off.
void GermsKillController::KillGerm() {
    fade_alpha(game_object(), 0, 1);
    leg_sound(LegSound::KillingGerms);
    // Past full: the splash is opaque after two thirds of the second.
    if (GO_GermSplashImage) fade_alpha(GO_GermSplashImage->game_object(), 1.5f, 1);
    // The method to call is scene data, so the crawling creature's script can be of any type that
    // answers to that name.
    if (GO_GermAnimationScript && !funtionToStopAnimation.empty())
        GO_GermAnimationScript->send_message(funtionToStopAnimation);
}

void GermsKillController::register_type() {
    engine::Registry::instance()
        .add<GermsKillController>("FootSurgery_Module.GermsKillController")
        .field("GO_GermSplashImage", &GermsKillController::GO_GermSplashImage)
        .field("GO_GermAnimationScript", &GermsKillController::GO_GermAnimationScript)
        .field("funtionToStopAnimation", &GermsKillController::funtionToStopAnimation)
        .method("KillGerm", &GermsKillController::KillGerm);
}

// ---- NextToolScript

void NextToolScript::EnableNextTool() {
    // Checked before anything is switched off, so the last tool of a chain stays active when it
    // has no successor.
    if (!nextTool) return;
    game_object().set_active(false);
    // The next tool is activated before the message is sent, so it is already active when the
    // named method runs.
    nextTool->set_active(true);
    if (!nextMethodToCall.empty()) nextTool->send_message(nextMethodToCall);
}

void NextToolScript::register_type() {
    engine::Registry::instance()
        .add<NextToolScript>("FootSurgery_Module.NextToolScript")
        .field("nextTool", &NextToolScript::nextTool)
        .field("nextMethodToCall", &NextToolScript::nextMethodToCall)
        .method("EnableNextTool", &NextToolScript::EnableNextTool);
}

// ---- the reveal targets

bool RevealTarget::reveal() {
    // Both the flag and the object are needed. Otherwise no sound plays and false tells the caller
    // to skip its follow-up. Calling again on a shown object replays the sound and still returns
    // true.
    if (!has || !thing) return false;
    if (sound_) leg_sound(*sound_);
    thing->set_active(true);
    return true;
}

// Gives the inherited `has` and `thing` the names this variant's scenes use. Through the derived
// class they are still members of RevealTarget, and the field type is spelled out as a template
// argument.
void BonePlateSupportScript::register_type() {
    engine::Registry::instance()
        .add<BonePlateSupportScript>("FootSurgery_Module.BonePlateSupportScript")
        .field<bool>("hasPlate", &BonePlateSupportScript::has)
        .field<engine::Ref<engine::GameObject>>("thisPlate", &BonePlateSupportScript::thing)
        .method("EnablePlate", &BonePlateSupportScript::EnablePlate);
}

void ScrewSupportScript::register_type() {
    engine::Registry::instance()
        .add<ScrewSupportScript>("FootSurgery_Module.ScrewSupportScript")
        .field<bool>("hasScrew", &ScrewSupportScript::has)
        .field<engine::Ref<engine::GameObject>>("thisScrew", &ScrewSupportScript::thing)
        .method("EnableScrew", &ScrewSupportScript::EnableScrew);
}

// The wound starts to fade one second after the bandage appears and takes another second, so it is
// gone about two seconds in. Without a bandage to show, the wound stays. The delayed call goes by
// name, so HealWound must remain registered under it.
void BandageToolSupportScript::EnableBandage() {
    if (reveal()) invoke("HealWound", 1);
}

void BandageToolSupportScript::HealWound() {
    if (thisWound) fade_alpha(thisWound->game_object(), 0, 1);
}

void BandageToolSupportScript::register_type() {
    engine::Registry::instance()
        .add<BandageToolSupportScript>("FootSurgery_Module.BandageToolSupportScript")
        .field<bool>("hasBandage", &BandageToolSupportScript::has)
        .field<engine::Ref<engine::GameObject>>("thisBandage", &BandageToolSupportScript::thing)
        .field("thisWound", &BandageToolSupportScript::thisWound)
        .method("EnableBandage", &BandageToolSupportScript::EnableBandage)
        .method("HealWound", &BandageToolSupportScript::HealWound);
}

// `has` gets no scene name because the constructor sets it true, which leaves a missing blood
// object as the one thing that stops the reveal.
void TweezerToolSupportScript::register_type() {
    engine::Registry::instance()
        .add<TweezerToolSupportScript>("FootSurgery_Module.TweezerToolSupportScript")
        .field<engine::Ref<engine::GameObject>>("blood", &TweezerToolSupportScript::thing)
        .method("EnableBlood", &TweezerToolSupportScript::EnableBlood);
}

// ---- GelToolSupportScript

void GelToolSupportScript::ApplyGel(engine::GameObject* tube) {
    // Starts the routine and returns, so the gel is still filling when the caller goes on.
    start_sequence(ApplyGelRoutine(tube));
}

engine::Sequence GelToolSupportScript::ApplyGelRoutine(engine::GameObject* tube) {
    if (tube) move_local(*tube, thisTubeEndingPosition, 1.25f);
    if (!thisGel) co_return;
    // One step more than it needs when it is already full: the test comes after the wait.
    do {
        // Capped at 1, so a start at 0.98 ends at exactly 1 and the loop can finish.
        thisGel->set_fill_amount(std::min(1.0f, thisGel->fill_amount() + 0.05f));
        co_await engine::Wait{0.05f};
    } while (thisGel && thisGel->fill_amount() < 1);
}

// A separate step that ApplyGelRoutine doesn't start: the caller decides when the gel has sat long
// enough. Gel and cut share one duration, so they vanish together.
void GelToolSupportScript::HealCut() {
    if (thisGel) fade_alpha(thisGel->game_object(), 0, 1.5f);
    if (thisCut) fade_alpha(thisCut->game_object(), 0, 1.5f);
}

void GelToolSupportScript::register_type() {
    engine::Registry::instance()
        .add<GelToolSupportScript>("FootSurgery_Module.GelToolSupportScript")
        .field("thisGel", &GelToolSupportScript::thisGel)
        .field("thisCut", &GelToolSupportScript::thisCut)
        .field("thisTubeEndingPosition", &GelToolSupportScript::thisTubeEndingPosition)
        .method("HealCut", &GelToolSupportScript::HealCut);
}

// ---- soap targets

void SoapToolSupportScript::PlaySoapParticles() {
    // The particle system is optional, so a target without one goes through the soap step with no
    // effect, here and in StopSoapParticles.
    if (soapParticles) soapParticles->play();
}

void SoapToolSupportScript::StopSoapParticles() {
    if (soapParticles) soapParticles->stop();
}

void SoapToolSupportScript::register_type() {
    engine::Registry::instance()
        .add<SoapToolSupportScript>("FootSurgery_Module.SoapToolSupportScript")
        .field("soapParticles", &SoapToolSupportScript::soapParticles)
        .method("PlaySoapParticles", &SoapToolSupportScript::PlaySoapParticles)
        .method("StopSoapParticles", &SoapToolSupportScript::StopSoapParticles);
}

// ---- BoneSupportScript

void BoneSupportScript::SetClampPosition() {
    // The handle jumps straight to its set local pose, with no tween, unlike the bone in
    // SetBonePosition. Neither method calls the other.
    if (!thisTweezerHandle) return;
    thisTweezerHandle->transform().set_local_position(thisTweezerHandlePosition);
    thisTweezerHandle->transform().set_local_euler_angles(thisTweezerHandleRotation);
}

// Turns this object itself to boneRotation, a local angle, over timeToTween seconds. It works
// without a tweezer handle.
void BoneSupportScript::SetBonePosition() {
    turn_local(game_object(), boneRotation, timeToTween);
}

void BoneSupportScript::register_type() {
    engine::Registry::instance()
        .add<BoneSupportScript>("FootSurgery_Module.BoneSupportScript")
        .field("thisTweezerHandle", &BoneSupportScript::thisTweezerHandle)
        .field("boneRotation", &BoneSupportScript::boneRotation)
        .field("timeToTween", &BoneSupportScript::timeToTween)
        .field("thisTweezerHandlePosition", &BoneSupportScript::thisTweezerHandlePosition)
        .field("thisTweezerHandleRotation", &BoneSupportScript::thisTweezerHandleRotation)
        .method("SetClampPosition", &BoneSupportScript::SetClampPosition)
        .method("SetBonePosition", &BoneSupportScript::SetBonePosition);
}

}  // namespace FootSurgery_Module
