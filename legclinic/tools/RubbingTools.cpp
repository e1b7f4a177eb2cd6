/*
 * Fades a target's dirt picture a little with each accepted contact until it is gone, then counts
 * the target and finally hands over to the next tool. One class does the work for several tools: a
 * Design gives the fade step, the way the progress bar fills, the steps run at each contact and at
 * the finish, and the form and timing of the ending. LegTool delivers the contact to on_contact,
 * which plays those lists through run and starts DoneRemovingDirt once the picture is clear.
 * Progress is kept in the picture's own alpha, so it survives a drop of the tool and is separate
 * for each target.
 */
#include "legclinic/tools/RubbingTools.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/tools/Targets.h"

namespace FootSurgery_Module {

using S = RubbingTool::Step;

namespace {

const engine::Vector3 kRubParticleScale{60, 120, 30};

// A picture starting at alpha 0.35 goes to 0.25, 0.15, 0.05 and -0.05, so the fourth contact
// finishes it while the bar shows 0.75, 0.85, 0.95 and 1.05. ColliderOff in the finish list keeps
// a finished target from being counted twice.
const RubbingTool::Design kCotton{0.1f,
                                  RubbingTool::Fill::OneMinusAlpha,
                                  {S::ShowBar, S::OnTop, S::Pain, S::CottonRubSound},
                                  {S::HideBar, S::ColliderOff, S::HintOff},
                                  RubbingTool::Finish::Cotton,
                                  1.0f,
                                  false,
                                  false};
const RubbingTool::Design kTissue{0.1f,
                                  RubbingTool::Fill::None,
                                  {S::CottonRubSound, S::Pain, S::OnTop},
                                  {S::FinishSound, S::Particle, S::ColliderOff, S::HintOff},
                                  RubbingTool::Finish::Tissue,
                                  1.5f,
                                  false,
                                  false};
// HideHint hides the tool's own hint and HintOff the target's. HideTarget stands last so that the
// earlier steps still work on an active target.
const RubbingTool::Design kShower{0.1f,
                                  RubbingTool::Fill::OneMinusAlpha,
                                  {S::ShowBar, S::OnTop},
                                  {S::HideBar, S::HideHint, S::Untag, S::FinishSound, S::Happy,
                                   S::HideBubbles, S::Particle, S::HintOff, S::ColliderOff, S::HideTarget},
                                  RubbingTool::Finish::Shower,
                                  1.0f,
                                  false,
                                  true};
// Lather grows with contacts, not with the dirt left, so LatherFull closes the gap at the end.
// Dirt at alpha 0.42 takes nine contacts, which bring lather from 0 to about 0.45 before it is set
// to 1.
const RubbingTool::Design kSoap{0.05f,
                                RubbingTool::Fill::Lather,
                                {S::SoapSound, S::OnTop},
                                {S::HideBar, S::LatherFull, S::HintOff, S::SoapParticles, S::BubblesSound},
                                RubbingTool::Finish::SoapLike,
                                1.0f,
                                true,
                                false};
const RubbingTool::Design kCracker{0.05f,
                                   RubbingTool::Fill::OneMinusAlpha,
                                   {S::OnTop, S::CrackerSound},
                                   {S::HideBar, S::HintOff, S::FinishSound, S::Particle},
                                   RubbingTool::Finish::SoapLike,
                                   1.5f,
                                   true,
                                   false};

void set_alpha(engine::Image& image, float a) {
    engine::Color c = image.color();
    c.a = a;
    image.set_color(c);
}

}  // namespace

void RubbingTool::Start() {
    LegTool::Start();
    // The lists of some designs hold no ShowBar step, so a bar they use has to be made visible
    // here.
    if (design_.barAtStart && bar_) bar_->game_object().set_active(true);
    if (design_.hintAtStart && hint) hint->set_active(true);
}

void RubbingTool::run(Step step, engine::GameObject& target) {
    switch (step) {
        case S::ShowBar:
            if (bar_) bar_->game_object().set_active(true);
            break;
        case S::HideBar:
            if (bar_) bar_->game_object().set_active(false);
            break;
        case S::OnTop:
            on_top(target);
            break;
        case S::Pain:
            mood("CharacterIsInPain");
            break;
        case S::Happy:
            mood("CharacterIsHappy");
            break;
        case S::CottonRubSound:
            leg_sound(LegSound::CottonRub);
            break;
        case S::SoapSound:
            leg_sound(LegSound::Soap);
            break;
        case S::CrackerSound:
            leg_sound(LegSound::Cracker);
            break;
        case S::BubblesSound:
            leg_sound(LegSound::Bubbles);
            break;
        case S::FinishSound:
            leg_reaction("");
            break;
        case S::Particle:
            finish_particle_on(target, kRubParticleScale);
            break;
        case S::ColliderOff:
            collider_off(target);
            break;
        case S::HintOff:
            hint_off(target);
            break;
        case S::Untag:
            // The target no longer carries the tag that accepts compares, so later contacts with
            // it are refused.
            target.set_tag("Untagged");
            break;
        case S::HideHint:
            if (hint) hint->set_active(false);
            break;
        case S::HideBubbles:
            if (GO_bubbles) GO_bubbles->set_active(false);
            break;
        case S::HideTarget:
            target.set_active(false);
            break;
        case S::LatherFull:
            if (GO_jhag) set_alpha(*GO_jhag, 1);
            break;
        case S::SoapParticles:
            if (auto* soap = target.get_component<SoapToolSupportScript>()) soap->PlaySoapParticles();
            break;
    }
}

void RubbingTool::on_contact(engine::GameObject& target) {
    engine::GameObject* dirt = dirtOf(target);
    engine::Image* picture = dirt ? dirt->get_component<engine::Image>() : nullptr;
    // Checked before any step runs, so a target without a picture causes no sound, mood or bar
    // change and is not counted.
    if (!picture) {
        engine::log_warning(target.name() + ": no dirt picture to rub");
        return;
    }
    // These run at every contact, not just the first, so a step listed here must bear repeating.
    for (Step s : design_.before)
        run(s, target);
    float alpha = picture->color().a - design_.step;
    switch (design_.fill) {
        case Fill::None:
            break;
        case Fill::OneMinusAlpha:
            if (bar_) bar_->UpdateBarFill(1 - alpha);
            break;
        case Fill::Lather:
            if (GO_jhag) {
                // The lather belongs to the tool and not to the target, so a second target goes on
                // from the value the first one left. Its 0.05 is separate from the design's fade
                // step.
                float lather = GO_jhag->color().a + 0.05f;
                if (bar_) bar_->UpdateBarFill(lather);
                set_alpha(*GO_jhag, lather);
            }
            break;
    }
    set_alpha(*picture, alpha);
    // Tested with <= because the steps seldom land on exactly zero. The finish steps run in list
    // order before the sequence starts, so they are not delayed by its waits.
    if (picture->color().a <= 0) {
        for (Step s : design_.finish)
            run(s, target);
        start_sequence(DoneRemovingDirt());
    }
    on_counted_contact();
}

// Any collider that leaves brings the mood back to normal; its tag is not checked.
void RubbingTool::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    if (normalOnExit) mood("CharacterIsNormal");
}

// A soap-like tool goes home after each target, a shower or tissue once the count is met, and
// cotton gets no MoveBack here. With numberOfDirtsToRemove at 2 the first target stops at the
// count, leaving the tool in use, and the second runs the ending.
engine::Sequence RubbingTool::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    if (design_.end == Finish::SoapLike) c.MoveBack();
    if (!countOne()) co_return;
    if (design_.end == Finish::Shower) c.MoveBack();
    if (design_.end == Finish::Tissue) {
        co_await engine::Wait{design_.firstWait};
        c.MoveBack();
        // Outlasts the 0.5 s glide, whose end would otherwise set canMove again after ToolIsOver.
        // In all the tissue hands over 1.5 + 1 + 0.3 = 2.8 s after its last target.
        co_await engine::Wait{1};
        c.ToolIsOver();
        c.MoveOut();
        // A tissue that ended nothing left its level unfinishable: it hands on to the next tool as the
        // cotton does, and leaves with its tray slot; the slot goes in the same step, as the hand-over that
        // switches the tissue off ends this sequence.
        co_await engine::Wait{0.3f};
        engine::Transform* slot = transform().parent();
        handOverNow();
        if (slot) slot->game_object().set_active(false);
        co_return;
    }
    // For the designs that have just called MoveBack this wait, 1 s or more, also covers the glide
    // home, so ToolIsOver has the last word on canMove.
    co_await engine::Wait{design_.firstWait};
    c.ToolIsOver();
    c.MoveOut();
    co_await engine::Wait{0.3f};
    // Comes 0.3 s into the 0.5 s slide. The hand-over must follow without another wait, since
    // switching the tool off ends its sequence.
    game_object().set_active(false);
    handOverNow();
}

void RubbingTool::register_type() {
    engine::Registry::instance().add<RubbingTool>("FootSurgery_Module.RubbingTool").base<LegTool>();
}

// ---- the variants

CottonToolScript::CottonToolScript() : RubbingTool(kCotton) {
    normalOnExit = true;
}

void CottonToolScript::Start() {
    RubbingTool::Start();
    if (GO_spriteWithDirt)
        if (auto* overlay = GO_spriteWithDirt->get_component<engine::Image>()) alphaColor = overlay->color();
}

// The stored colour is shown first and raised afterwards, so the overlay lags one step: from alpha
// 0, three contacts show 0, 0.1 and 0.2. Once the overlay reaches 1 it is left alone.
void CottonToolScript::on_counted_contact() {
    if (!GO_spriteWithDirt) return;
    auto* overlay = GO_spriteWithDirt->get_component<engine::Image>();
    if (!overlay || overlay->color().a >= 1) return;
    overlay->set_color(alphaColor);
    alphaColor.a += 0.1f;
}

void CottonToolScript::register_type() {
    engine::Registry::instance()
        .add<CottonToolScript>("FootSurgery_Module.CottonToolScript")
        .base<RubbingTool>()
        .field<engine::Ref<kit::ProgressBar>>("bar", &CottonToolScript::bar_)
        .field<engine::Ref<engine::GameObject>>("GO_spriteWithDirt", &CottonToolScript::GO_spriteWithDirt)
        .sequence("DoneRemovingDirt", &CottonToolScript::DoneRemovingDirt);
}

TissueToolScript::TissueToolScript() : RubbingTool(kTissue) {
    normalOnExit = true;
}

void TissueToolScript::GamePlayDone() {
    leg_sound(LegSound::GoodJob);
    if (GO_DonePopUp) GO_DonePopUp->set_active(true);
}

// No bar is registered, which fits kTissue: its fill is None and neither of its lists has a bar
// step.
void TissueToolScript::register_type() {
    engine::Registry::instance()
        .add<TissueToolScript>("FootSurgery_Module.TissueToolScript")
        .base<RubbingTool>()
        .field<engine::Ref<engine::GameObject>>("GO_DonePopUp", &TissueToolScript::GO_DonePopUp)
        .method("GamePlayDone", &TissueToolScript::GamePlayDone)
        .sequence("DoneRemovingDirt", &TissueToolScript::DoneRemovingDirt);
}

ShowerToolScript::ShowerToolScript() : RubbingTool(kShower) {}

void ShowerToolScript::register_type() {
    engine::Registry::instance()
        .add<ShowerToolScript>("FootSurgery_Module.ShowerToolScript")
        .base<RubbingTool>()
        .field<engine::Ref<kit::ProgressBar>>("bar", &ShowerToolScript::bar_)
        .field<engine::Ref<engine::GameObject>>("GO_bubbles", &ShowerToolScript::GO_bubbles)
        .field<engine::Ref<engine::GameObject>>("hint", &ShowerToolScript::hint)
        .sequence("DoneRemovingDirt", &ShowerToolScript::DoneRemovingDirt);
}

SoapToolScript::SoapToolScript() : RubbingTool(kSoap) {}

// `GO_jhag` is bound for this tool alone, as kSoap is the design with the Lather fill and the
// LatherFull step.
void SoapToolScript::register_type() {
    engine::Registry::instance()
        .add<SoapToolScript>("FootSurgery_Module.SoapToolScript")
        .base<RubbingTool>()
        .field<engine::Ref<kit::ProgressBar>>("bar", &SoapToolScript::bar_)
        .field<engine::Ref<engine::Image>>("GO_jhag", &SoapToolScript::GO_jhag)
        .sequence("DoneRemovingDirt", &SoapToolScript::DoneRemovingDirt);
}

CrackerToolScript::CrackerToolScript() : RubbingTool(kCracker) {}

void CrackerToolScript::register_type() {
    engine::Registry::instance()
        .add<CrackerToolScript>("FootSurgery_Module.CrackerToolScript")
        .base<RubbingTool>()
        .field<engine::Ref<kit::ProgressBar>>("bar", &CrackerToolScript::bar_)
        .sequence("DoneRemovingDirt", &CrackerToolScript::DoneRemovingDirt);
}

}  // namespace FootSurgery_Module
