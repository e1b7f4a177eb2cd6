/*
 * Carries the ear level from the cotton bud to the ice, each step before the ice asking the
 * manager for the next one when it finishes. The bud and the tissue act once their rub is
 * complete. The laser and the spray work while held: trigger events raise and drop a flag, and the
 * frame update fades an image as long as it is up. The ice fades its bruise on a timer instead,
 * then ends the level and saves it.
 */
#include "general/levels/EarLevel.h"

#include <string>

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "general/ToolDrag.h"
#include "general/frame/SelectionManager.h"

namespace GeneralHospital_Module {

void EarBudCollision::Awake() {
    RubStep::Awake();
    if (dirt) watched = {dirt};
}

void EarBudCollision::on_complete(engine::Collider2D& touched) {
    // The cleaned spot's box goes off first, so a bud still resting there makes no new contact.
    set_box(touched.game_object(), false);
    manager().hide_hint(2);
    if (_ItemsDrag) _ItemsDrag->CottonBudEndDrag(2);
    finish_burst(touched.game_object());
    manager().ActiveEarLaser();
}

void HeldRub::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!is_tool(other)) return;
    isEnter = true;
    on_enter();
}

void HeldRub::OnTriggerExit2D(engine::Collider2D& other) {
    if (!is_tool(other)) return;
    isEnter = false;
    on_exit();
}

// The fade advances by frames, not by seconds: at 0.005 a frame, a full alpha of 1 takes about 200
// held frames. Leaving the target keeps the progress made, and a missing image skips the frame
// without ending the step.
void HeldRub::Update() {
    if (!isEnter || done_) return;
    engine::Image* image = faded();
    if (!image) return;
    each_frame();
    rub(*image, -0.005f);
    if (alpha(*image) > 0) return;
    // Set before the handler runs, so on_done happens once even if the tool stays on the target.
    done_ = true;
    on_done();
}

bool EarLaserCollision::is_tool(const engine::Collider2D& other) const {
    return other.name() == "Laser";
}

engine::Image* EarLaserCollision::faded() {
    return get_component<engine::Image>();
}

// Called on each held frame, so the random pick makes the beam flicker; on_exit then settles it on
// the closed picture.
void EarLaserCollision::LaserEnableDisable() {
    if (laser) laser->sprite = engine::Random::range(0, 2) == 0 ? openLaser : closeLaser;
}

void EarLaserCollision::on_enter() {
    if (laser) laser->sprite = openLaser;
    play(&SoundController::LaserSound);
}

void EarLaserCollision::on_exit() {
    if (laser) laser->sprite = closeLaser;
    // The bank has one source for its effects, so this pause also holds back another effect still
    // sounding on it.
    if (_SoundController && _SoundController->aud) _SoundController->aud->pause();
}

void EarLaserCollision::on_done() {
    if (laser) {
        laser->game_object().set_tag("NotMove");
        move(laser->game_object(), {0, 0, 0}, 0.5f);
    }
    // The burn is over, so the sound is stopped for good, where leaving the spot merely pauses it.
    if (_SoundController && _SoundController->aud) _SoundController->aud->stop();
    manager().ActiveEarTube(3);
    start_sequence(late_burst(&game_object()));
}

void EarSprayCollision::Start() {
    audioShower = get_component<engine::AudioSource>();
    // The splashes start out hidden; ParticleEnable fades them in after the wash, ready for the
    // tissue to dry.
    for (auto& w : water)
        if (w) fade(*w, 0, 0.01f);
}

bool EarSprayCollision::is_tool(const engine::Collider2D& other) const {
    return other.name() == "SprayDirt";
}

void EarSprayCollision::on_enter() {
    if (audioShower) audioShower->play();
    if (waterSpray) waterSpray->play();
}

void EarSprayCollision::on_exit() {
    if (audioShower) audioShower->stop();
    if (waterSpray) waterSpray->stop();
}

void EarSprayCollision::on_done() {
    manager().hide_hint(5);
    set_scale(0.8f);
    move({0, 0, 0}, 0.25f);
    // The sequence runs on by itself while the tissue is brought in at once; the splashes begin to
    // show 1.8 s later and are full at 2.3 s.
    start_sequence(ParticleEnable());
    manager().ActiveEarTissue();
}

engine::Sequence EarSprayCollision::ParticleEnable() {
    if (sprayDirt) {
        // Parented first, because the position set next is relative to the dirt image.
        particle->transform().set_parent(&sprayDirt->transform(), false);
        particle->transform().set_local_position({0, 0, -90});
    }
    co_await engine::Wait{0.8f};
    finish_burst_in_place();
    co_await engine::Wait{1};
    for (auto& w : water)
        if (w) fade(*w, 1, 0.5f);
}

// The touched collider is ignored: the burst plays at `splash`, whichever drop was dried last.
void EarWaterCollision::on_complete(engine::Collider2D&) {
    lock();
    jump({0, 20, 0});
    set_scale(0.5f);
    manager().ActiveEarNeedle();
    if (splash) finish_burst(*splash);
}

void EarIceCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (started_ || other.name() != "IceInjury") return;
    // Guards the timer: a second contact would otherwise start the repeating fade again.
    started_ = true;
    own_box(false);
    lock();
    move({-37, 232, 0}, 0.6f);
    manager().hide_hint(9);
    invoke_repeating("ActiveParticle", 0.5f, 0.5f);
}

// One tick every 0.5 s takes 0.05 off the bruise, so a full alpha of 1 needs about 20 ticks, or 10
// s. The first tick comes 0.1 s before the ice has finished its 0.6 s move.
void EarIceCollision::ActiveParticle() {
    if (done_ || !redness) return;
    rub(*redness, -0.05f);
    if (smoke) smoke->play();
    if (alpha(*redness) > 0) return;
    done_ = true;
    // The timer repeats until cancelled; `done_` also keeps a late tick from ending the level
    // twice.
    cancel_invoke("ActiveParticle");
    if (smoke) smoke->stop();
    set_scale(0.5f);
    jump({0, 0, 0});
    manager().TrayAnim(9);
    finish_level(redness->game_object());
    // Saved in the same call that starts the ending, while the popup is still held back by the
    // default 1.5 s wait. With patientNo at 0 the key is "Surgery1".
    save_level_end("Surgery" + std::to_string(SelectionManager::patientNo + 1));
}

void register_ear_level() {
    auto& r = engine::Registry::instance();
    r.add<EarBudCollision>("GeneralHospital_Module.EarBudCollision")
        .base<Step>()
        .field("dirt", &EarBudCollision::dirt);
    r.add<EarLaserCollision>("GeneralHospital_Module.EarLaserCollision")
        .base<Step>()
        .field("laser", &EarLaserCollision::laser)
        .field("openLaser", &EarLaserCollision::openLaser)
        .field("closeLaser", &EarLaserCollision::closeLaser)
        .method("LaserEnableDisable", &EarLaserCollision::LaserEnableDisable);
    r.add<EarSprayCollision>("GeneralHospital_Module.EarSprayCollision")
        .base<Step>()
        .field("waterSpray", &EarSprayCollision::waterSpray)
        .field("sprayDirt", &EarSprayCollision::sprayDirt)
        .field("water", &EarSprayCollision::water)
        .sequence("ParticleEnable", &EarSprayCollision::ParticleEnable);
    // "waterTissue" and "water" fill the inherited `overlay` and `watched`, so the splashes are
    // what this rub has to clear.
    r.add<EarWaterCollision>("GeneralHospital_Module.EarWaterCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("waterTissue", &EarWaterCollision::overlay)
        .field<std::vector<engine::Ref<engine::Image>>>("water", &EarWaterCollision::watched)
        .field("splash", &EarWaterCollision::splash);
    r.add<EarIceCollision>("GeneralHospital_Module.EarIceCollision")
        .base<LastStep>()
        .field("redness", &EarIceCollision::redness)
        .field("smoke", &EarIceCollision::smoke)
        .method("ActiveParticle", &EarIceCollision::ActiveParticle);
}

}  // namespace GeneralHospital_Module
