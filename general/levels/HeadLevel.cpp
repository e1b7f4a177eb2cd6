/*
 * Carries the head level from the first cotton to the bandage, with one script per tool. The
 * cotton and tissue act when their rubbing completes, while the spray and plier act on first
 * contact and then run a timed sequence. Each hands over through the manager, and the plier and
 * the tissue both lead to the bandage.
 */
#include "general/levels/HeadLevel.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/iTween.h"
#include "general/frame/SelectionManager.h"

namespace GeneralHospital_Module {

void CottonCollision::on_complete(engine::Collider2D& touched) {
    finish_burst(touched.game_object(), {0, 120, 0});
    lock();
    own_box(false);
    set_scale(0.5f);
    // The return takes 0.25 s, and the manager switches the cotton off only 2.5 s after
    // ActiveSpray, so the move is seen to its end.
    move(item_pos(), 0.25f);
    if (tweenColor) tweenColor->set_enabled(true);
    manager().ActiveSpray();
}

void CottonCollision::register_type() {
    engine::Registry::instance()
        .add<CottonCollision>("GeneralHospital_Module.CottonCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyCottonAlpha", &CottonCollision::overlay)
        .field("tweenColor", &CottonCollision::tweenColor);
}

void TissueCollision::on_complete(engine::Collider2D& touched) {
    lock();
    own_box(false);
    set_scale(0.5f);
    set_box(touched.game_object(), false);
    move(item_pos(), 0.25f);
    manager().ActiveBandage();
    finish_burst(touched.game_object());
}

void TissueCollision::register_type() {
    engine::Registry::instance()
        .add<TissueCollision>("GeneralHospital_Module.TissueCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyTissueAlpha", &TissueCollision::overlay);
}

void SprayCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    // The name tested is this object's own, not that of the object touched: the step works only on
    // an object called Spray1.
    if (name() != "Spray1") return;
    // Kept for after_puffs, which gets no collider but has to place its burst on the wound touched
    // here.
    target_ = &other.game_object();
    transform().set_local_euler_angles({0, 0, -45});
    set_scale(0.6f);
    move({-230, 873, 0}, 0.6f);
    lock();
    set_box(other.game_object(), false);
    own_box(false);
    manager().hide_hint(1);
    start_sequence(SprayAnim());
}

void SprayCollision::after_puffs() {
    manager().ActivePlier();
    if (target_) finish_burst(*target_, {0, 120, 0});
}

void SprayCollision::register_type() {
    engine::Registry::instance()
        .add<SprayCollision>("GeneralHospital_Module.SprayCollision")
        .base<Step>()
        .field<std::vector<engine::Sprite>>("spraySprites", &SprayCollision::spraySprites);
}

// Like the spray, this tests its own name. Both colliders are turned off on contact, so the pull
// starts once, and the two jaws turn 10 degrees in opposite directions over 0.2 s.
void PlierCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (name() != "Plier") return;
    play(SelectionManager::characterNo == 1 ? &SoundController::GirlOuchSound : &SoundController::PlierSound);
    manager().hide_hint(2);
    set_box(other.game_object(), false);
    own_box(false);
    move({-50, 622, 0}, 1);
    engine::iTween::rotate_to(*plier2, {{"rotation", engine::Vector3{0, 0, 10}},
                                        {"time", 0.2f},
                                        {"easetype", engine::EaseType::Linear},
                                        {"islocal", true}});
    engine::iTween::rotate_to(*plier1, {{"rotation", engine::Vector3{0, 0, -10}},
                                        {"time", 0.2f},
                                        {"easetype", engine::EaseType::Linear},
                                        {"islocal", true}});
    lock();
    // The nail travels in the plier's jaws.
    other.transform().set_parent(&transform(), false);
    other.transform().set_sibling_index(1);
    // Set after the change of parent, because these numbers are measured from the plier; earlier
    // they would have been taken from the nail's old parent.
    other.transform().set_local_position({-93, 235, 0});
    start_sequence(PlierOnTray());
}

// The pull lasts 1 s, so the plier rests 0.5 s before it returns. The bandage is called 2.5 s
// after contact, and the plier goes off another 2.5 s later, taking the nail with it as its child.
engine::Sequence PlierCollision::PlierOnTray() {
    co_await engine::Wait{1.5f};
    set_scale(0.5f);
    move({0, 0, 0}, 0.5f);
    finish_burst_in_place();
    co_await engine::Wait{1};
    manager().ActiveBandage();
}

void PlierCollision::register_type() {
    engine::Registry::instance()
        .add<PlierCollision>("GeneralHospital_Module.PlierCollision")
        .base<Step>()
        .field("plier1", &PlierCollision::plier1)
        .field("plier2", &PlierCollision::plier2)
        .sequence("PlierOnTray", &PlierCollision::PlierOnTray);
}

void register_head_level() {
    CottonCollision::register_type();
    TissueCollision::register_type();
    SprayCollision::register_type();
    PlierCollision::register_type();
}

}  // namespace GeneralHospital_Module
