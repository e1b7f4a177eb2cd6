/*
 * Runs three knee steps and passes each finished one to the manager, which is asked for the ice,
 * then the spray, then the tube. The two rub steps finish in on_complete. The spray starts at its
 * first contact and finishes in after_puffs, with cut_ carrying the target from one to the other.
 */
#include "general/levels/KneeLevel.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace GeneralHospital_Module {

void KneeCottonCollisiom::on_complete(engine::Collider2D& touched) {
    lock();
    own_box(false);
    set_scale(0.5f);
    move(item_pos(), 0.25f);
    finish_burst(touched.game_object());
    if (tweenColor) tweenColor->set_enabled(true);
    manager().ActiveKneeIce();
}

void KneeIceCollision::after_rub(engine::Collider2D& touched) {
    // The touched image replaces the whole watched list, so only this bruise counts from here on;
    // an object without an image leaves the list as it was.
    if (auto* image = touched.get_component<engine::Image>()) watched = {image};
}

void KneeIceCollision::on_complete(engine::Collider2D& touched) {
    lock();
    own_box(false);
    set_scale(0.5f);
    move(item_pos(), 0.25f);
    finish_burst(touched.game_object());
    manager().ActiveKneeSpray();
}

void KneeSprayCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    // cut_ doubles as the run-once flag: it is set at the first contact with "Cut" and not
    // cleared, so later contacts return here.
    if (cut_ || other.name() != "Cut") return;
    cut_ = &other.game_object();
    transform().set_local_euler_angles({0, 0, -45});
    set_scale(0.6f);
    move({-221, 633, 0}, 0.6f);
    lock();
    set_box(other.game_object(), false);
    own_box(false);
    manager().hide_hint(2);
    start_sequence(SprayAnim());
}

void KneeSprayCollision::after_puffs() {
    // Gives the cut back the box that was switched off at contact; cut_ must be set by then.
    set_box(*cut_, true);
    finish_burst(*cut_);
    manager().ActiveKneeTube();
}

void register_knee_level() {
    auto& r = engine::Registry::instance();
    r.add<KneeCottonCollisiom>("GeneralHospital_Module.KneeCottonCollisiom")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyCottonAlpha", &KneeCottonCollisiom::overlay)
        .field("tweenColor", &KneeCottonCollisiom::tweenColor);
    r.add<KneeIceCollision>("GeneralHospital_Module.KneeIceCollision").base<Step>();
    r.add<KneeSprayCollision>("GeneralHospital_Module.KneeSprayCollision")
        .base<Step>()
        .field<std::vector<engine::Sprite>>("spraySprites", &KneeSprayCollision::spraySprites);
}

}  // namespace GeneralHospital_Module
