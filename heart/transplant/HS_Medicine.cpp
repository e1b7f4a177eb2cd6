/*
 * Plays the pouring of the medicine as a chain of timed steps. The cap moves off on pick-up and
 * back on letting go; over the target, on_target locks the bottle, tilts it and starts
 * BottleAnimation, which pours and in turn starts BottleGoBack to return the bottle and hand over.
 * Several waits equal the length of a move started just before, so a changed time has to be
 * changed in both places.
 */
#include "heart/transplant/HS_Medicine.h"

#include "engine/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/iTween.h"
#include "engine/ui/RectTransform.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

using engine::EaseType;

HS_Medicine::HS_Medicine() {
    targetName = "MedicineCollider";
    pickUpScale.reset();
    pictureBackDelay = 0.25f;
}

void HS_Medicine::Awake() {
    HS_Tool::Awake();
    // Fading to 0 in no time makes the medicine start out invisible, so that BottleAnimation can
    // fade it in.
    medicine->cross_fade_alpha(0, 0, true);
}

void HS_Medicine::ShowHandPicture() {
    trayPicture->set_enabled(false);
    heart::need<engine::Image>(moving()).set_enabled(true);
    heart::need<engine::Image>(*cap).set_enabled(true);
}

void HS_Medicine::ShowTrayPicture() {
    trayPicture->set_enabled(true);
    heart::need<engine::Image>(moving()).set_enabled(false);
    heart::need<engine::Image>(*cap).set_enabled(false);
}

void HS_Medicine::turnCapTo(float angle, float time) {
    engine::iTween::rotate_to(
        *cap,
        {{"rotation", engine::Vector3{0, 0, angle}}, {"time", time}, {"easetype", EaseType::EaseInOutSine}});
}

void HS_Medicine::on_pick_up() {
    HS_Tool::on_pick_up();
    turnCapTo(45, 0.3f);
    heart::move_local(*cap, {-160, -52, 0}, 0.3f, EaseType::Linear);
}

void HS_Medicine::on_let_go() {
    heart::move_local(*cap, {15, 100, 0}, 0.25f, EaseType::Linear);
}

void HS_Medicine::on_target(engine::Collider2D& other) {
    engine::GameObject& target = other.game_object();
    setColliderEnabled(false);
    lock();
    // Moved under the target first, because the anchored position set below is relative to the
    // parent. If the transform is not a RectTransform, that position is not set.
    move_under(target);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        rect->set_anchored_position({110, -100});
    heart::rotate_local_z(game_object(), 40, 0.5f, EaseType::Linear);
    heart::need<engine::Image>(heart::child(target, 1)).set_enabled(false);
    start_sequence("BottleAnimation");
    // First read in BottleGoBack, about 2.2 s later, so it may be set after the sequence has been
    // started.
    medicine_coll = &target;
}

engine::Sequence HS_Medicine::BottleAnimation() {
    co_await engine::Wait{0.5f};
    _sc->PlayPyodineSound();
    medicine->set_enabled(true);
    medicine->cross_fade_alpha(1, 1.2f, true);
    heart::need<engine::ParticleSystem>(heart::child(moving(), 0)).play();
    // The bottle moves off while the medicine is still fading in: the fade ends 1.7 s after the
    // drop, and BottleGoBack acts at 2.2 s.
    co_await engine::Wait{0.2f};
    heart::move_local(game_object(), {80, 260, 0}, 0.5f, EaseType::Linear);
    start_sequence("BottleGoBack");
}

engine::Sequence HS_Medicine::BottleGoBack() {
    co_await engine::Wait{1.5f};
    finishParticles(*medicine_coll, {0, 55, -10});
    medicine->cross_fade_alpha(0, 3.5f, true);
    // Back under the tray before the move, as home is a local position there.
    move_under(*bottom_tray);
    transform().set_as_last_sibling();
    turnCapTo(0, 0.25f);
    heart::move_local(*cap, {16, 94, 0}, 0.25f, EaseType::Linear);
    heart::move_local(game_object(), home, 0.25f, EaseType::Linear);
    heart::rotate_local_z(game_object(), 0, 0.25f, EaseType::Linear);
    _manager->EnableTool(13);
    bandage_collider->set_active(true);
    // Timed to the end of the 0.25 s moves, so the pictures do not change while the bottle is
    // still on its way.
    invoke("ChangeImages", 0.25f);
    slideOut();
}

void HS_Medicine::register_type() {
    engine::Registry::instance()
        .add<HS_Medicine>("HS_Medicine")
        .base<HS_Tool>()
        .field("cap", &HS_Medicine::cap)
        .field("medicine", &HS_Medicine::medicine)
        .field("medicine_hint", &HS_Medicine::medicine_hint)
        .field("bandage_collider", &HS_Medicine::bandage_collider)
        .sequence("BottleAnimation", &HS_Medicine::BottleAnimation)
        .sequence("BottleGoBack", &HS_Medicine::BottleGoBack);
}

}  // namespace heart
