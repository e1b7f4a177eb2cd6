/*
 * Reactions of the heart-repair targets to the tools that touch them. Most of the work comes in as
 * messages sent by method name, so the registered names must match those the tools send. Hints go
 * off when a tool takes hold, and EnableParticle marks the finish. Start finds the sound
 * controller that the effects share.
 */
#include "heart/repair/HER_Targets.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace heart {

void HER_Target::Start() {
    _sc = engine::find_object_of_type<SoundController>();
}

void HER_Target::EnableParticle() {
    particle->set_active(true);
    _sc->particlesEffect();
}

void HER_Target::register_type() {
    engine::Registry::instance()
        .add<HER_Target>("heart.HER_Target")
        .field("hint", &HER_Target::hint)
        .field("particle", &HER_Target::particle)
        .field("_boxCollider2D", &HER_Target::_boxCollider2D)
        .method("EnableParticle", &HER_Target::EnableParticle);
}

void HER_PipeWall::register_type() {
    engine::Registry::instance()
        .add<HER_PipeWall>("HER_PipeWall")
        .base<HER_Target>()
        .method("DisableHint", &HER_PipeWall::DisableHint);
}

void HER_Fat::OnTriggerStay2D(engine::Collider2D& other) {
    // Contact goes on firing after the last step, so isDone keeps FatRemoved from being sent, and
    // counted by the laser, twice for one piece.
    if (isDone || other.name() != "LaserFatBurner") return;
    // Shows the alpha from before this step's cut: the first step fades to 1, the second to 0.99.
    imgOfFat->cross_fade_alpha(a, 0.2f, true);
    a -= 0.01f;
    if (a < 0.1f) {
        isDone = true;
        other.game_object().send_message("FatRemoved");
        hint->set_active(false);
        particle->set_active(true);
        _sc->particlesEffect();
    }
}

void HER_Fat::register_type() {
    engine::Registry::instance().add<HER_Fat>("HER_Fat").base<HER_Target>().field("imgOfFat",
                                                                                  &HER_Fat::imgOfFat);
}

void HER_InjectionInjury::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.name() != "InjectionTool") return;
    hint->set_active(false);
    // Switched off at the first touch, so one injury cannot be hit again. The finishing effect
    // comes later, when the syringe sends EnableParticle after its last stroke.
    _boxCollider2D->set_enabled(false);
}

void HER_InjectionInjury::register_type() {
    engine::Registry::instance().add<HER_InjectionInjury>("HER_InjectionInjury").base<HER_Target>();
}

void HER_TubeInjury::EnablePaste() {
    _sc->PlayPyodineSound();
    hint->set_active(false);
    // The paste must be active before its fade begins. Paste and injury vanish together in 1.5 s,
    // and the delayed EnableParticle fires as they reach zero.
    imgOfPaste->game_object().set_active(true);
    imgOfThis->cross_fade_alpha(0, 1.5f, true);
    imgOfPaste->cross_fade_alpha(0, 1.5f, true);
    invoke("EnableParticle", 1.5f);
}

void HER_TubeInjury::register_type() {
    engine::Registry::instance()
        .add<HER_TubeInjury>("HER_TubeInjury")
        .base<HER_Target>()
        .field("imgOfThis", &HER_TubeInjury::imgOfThis)
        .field("imgOfPaste", &HER_TubeInjury::imgOfPaste)
        .method("EnablePaste", &HER_TubeInjury::EnablePaste);
}

// First of two messages from the spray tool: the spot is closed to further hits at once, while the
// dirt stays until ImageFadeOut arrives after the last puff.
void HER_SprayDirt::HintRemoved() {
    _boxCollider2D->set_enabled(false);
    hint->set_active(false);
}

void HER_SprayDirt::ImageFadeOut() {
    imgOfThis->cross_fade_alpha(0, 1, true);
    // Matches the 1 s fade, so the effect starts when the dirt is gone.
    invoke("EnableParticle", 1);
}

void HER_SprayDirt::register_type() {
    engine::Registry::instance()
        .add<HER_SprayDirt>("HER_SprayDirt")
        .base<HER_Target>()
        .field("imgOfThis", &HER_SprayDirt::imgOfThis)
        .method("HintRemoved", &HER_SprayDirt::HintRemoved)
        .method("ImageFadeOut", &HER_SprayDirt::ImageFadeOut);
}

// The paddle sends a single message, so hint, collider and effect are all dealt with in one call.
void HER_ShockCollider::DisableHint() {
    hint->set_active(false);
    _boxCollider2D->set_enabled(false);
    EnableParticle();
}

void HER_ShockCollider::register_type() {
    engine::Registry::instance()
        .add<HER_ShockCollider>("HER_ShockCollider")
        .base<HER_Target>()
        .method("DisableHint", &HER_ShockCollider::DisableHint);
}

}  // namespace heart
