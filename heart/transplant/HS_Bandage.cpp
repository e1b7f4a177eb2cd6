/*
 * Lays the roll on a target, fills that target's strip step by step and returns the roll for the
 * next one. on_target locks the roll and starts BandageAnimation, which ends in BandageBack, where
 * the roll becomes movable again. The count in bandaged spans all the strips and decides when the
 * level is over.
 */
#include "heart/transplant/HS_Bandage.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/GpTimer.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

using engine::EaseType;

void HS_Bandage::Awake() {
    HS_Tool::Awake();
    _timer = engine::find_object_of_type<GpTimer>();
}

// Both loops over the list use a fixed count, and at() throws if fewer than seven hints are set.
void HS_Bandage::showHints() {
    for (size_t i = 0; i < 7; ++i)
        bandage_hints.at(i)->set_active(true);
}

void HS_Bandage::ShowTrayPicture() {
    HS_Tool::ShowTrayPicture();
    heart::need<engine::Image>(moving()).set_enabled(true);
}

void HS_Bandage::on_target(engine::Collider2D& other) {
    engine::GameObject& target = other.game_object();
    // With its collider off, a bandaged target cannot be hit and counted a second time.
    heart::need<engine::BoxCollider2D>(target).set_enabled(false);
    setColliderEnabled(false);
    lock();
    // The roll becomes a child of the target first, because the moves that follow are in the
    // target's local coordinates.
    move_under(target);
    target.transform().set_as_last_sibling();
    heart::move_local(game_object(), {0, 0, 0}, 0.1f);
    start_sequence(BandageAnimation(&heart::need<engine::Image>(target)));
    heart::need<engine::Image>(heart::child(target, 0)).set_enabled(false);
}

// From touch to return a strip takes 0.5 + 0.1 + 11 × 0.1 + 0.3 = 2 s.
engine::Sequence HS_Bandage::BandageAnimation(engine::Image* bandage) {
    engine::Ref<engine::Image> strip(bandage);
    bandaged += 1;
    co_await engine::Wait{0.5f};
    heart::move_local(game_object(), {-135, -18, 0}, 0.1f, EaseType::Linear);
    _sc->PlayBandageSound();
    co_await engine::Wait{0.1f};
    // Eleven steps of 0.15 add up to 1.65, so a strip that starts empty is full at the seventh
    // step (1.05).
    for (int i = 0; i <= 10; ++i) {
        co_await engine::Wait{0.1f};
        strip->set_fill_amount(strip->fill_amount() + 0.15f);
        heart::move_local(game_object(), {325, 35, 0}, 0.8f, EaseType::Linear);
    }
    co_await engine::Wait{0.3f};
    BandageBack();
    if (bandaged == 7) {
        _manager->PlayFinishParticles(&heart::parent(strip->game_object()), {0, -130, -10});
        _manager->invoke("ShowWellDonePopup", 2);
        _timer->BarBack();
    }
}

void HS_Bandage::BandageBack() {
    game_object().set_tag("MoveToolTag");
    // The home position is local to the tray, so the roll changes parent before it slides.
    move_under(*bottom_tray);
    setColliderEnabled(true);
    heart::move_local(game_object(), home, 0.25f);
    invoke("ChangeImages", 0.25f);
}

void HS_Bandage::register_type() {
    engine::Registry::instance()
        .add<HS_Bandage>("HS_Bandage")
        .base<HS_Tool>()
        .field("bandage_hints", &HS_Bandage::bandage_hints)
        .method("BandageBack", &HS_Bandage::BandageBack)
        .sequence("BandageAnimation", &HS_Bandage::BandageAnimation);
}

}  // namespace heart
