/*
 * Burns spots by contact time. The trigger callbacks set and clear isCollided, Update runs the
 * timer down while it is set, and the next stay callback that finds the timer used up removes the
 * spot and counts it. When the count equals the popup's own total, the laser is sent back.
 */
#include "heart/heartblock/HB_Laser.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/iTween.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/heartblock/HB_Artery.h"

namespace heart {

void HB_Laser::Awake() {
    HB_Tool::Awake();
    beam = &heart::need<engine::Image>(heart::child(moving(), 0));
}

void HB_Laser::on_pick_up() {
    transform().set_local_scale({1.4f, 1.4f, 1.4f});
    heart::rotate_local_z(game_object(), 90, 0.25f);
    hideHandHint();
}

void HB_Laser::on_let_go() {
    heart::rotate_local_z(game_object(), 0, 0.25f);
}

void HB_Laser::Update() {
    if (isCollided) timer -= engine::Time::delta_time();
}

void HB_Laser::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.compare_tag("LaserColliderTag")) return;
    isCollided = true;
    start_sequence(LaserBlinkAnimE());
    _sc->PlayLaserSound();
    if (timer > 0) return;
    _sc->StopLaserSound();
    _sc->particlesEffect();
    ++collision_no;
    engine::GameObject& spot = other.game_object();
    total_collisions = popupInfo(spot).laser_coll;
    // Off before the shrink starts, so the spot cannot be counted again during those 0.2 s.
    heart::need<engine::BoxCollider2D>(spot).set_enabled(false);
    heart::scale_to(spot, {0, 0, 0}, 0.2f, engine::EaseType::Linear);
    // Cleared by hand so that the timer, refilled next, does not run until another contact, and
    // the blinking ends.
    isCollided = false;
    timer = 3;
    heart::need<engine::Image>(heart::child(spot, 0)).set_enabled(false);
    if (total_collisions == collision_no) {
        game_object().set_tag("Untagged");
        invoke("LaserBack", 0.3f);
    }
}

void HB_Laser::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.compare_tag("LaserColliderTag")) return;
    // The timer is left as it is: 2 s on one spot, then 1 s on another, burns the second.
    isCollided = false;
    _sc->StopLaserSound();
}

void HB_Laser::LaserBack() {
    goBack(true);
}

engine::Sequence HB_Laser::LaserBlinkAnimE() {
    // Tested only after a full 0.2 s blink, so the loop ends with the beam switched on.
    while (isCollided) {
        beam->set_enabled(false);
        co_await engine::Wait{0.1f};
        beam->set_enabled(true);
        co_await engine::Wait{0.1f};
    }
}

void HB_Laser::register_type() {
    engine::Registry::instance()
        .add<HB_Laser>("HB_Laser")
        .base<HB_Tool>()
        .field<std::vector<engine::Ref<engine::GameObject>>>("laser_hints", &HB_Laser::targetHints)
        .method("LaserBack", &HB_Laser::LaserBack)
        .sequence("LaserBlinkAnimE", &HB_Laser::LaserBlinkAnimE);
}

}  // namespace heart
