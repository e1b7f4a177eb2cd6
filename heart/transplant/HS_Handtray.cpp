/*
 * Slides the tray in and out after a delay and prepares what it carries. Callers change the load
 * first and then start BringTray, so that the tray comes into view with the right thing on it.
 * BringTrayWithSkeleton does both in one call.
 */
#include "heart/transplant/HS_Handtray.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "heart/Lookup.h"
#include "heart/transplant/Heart_Animation.h"

namespace heart {

void HS_Handtray::Start() {
    _sc = engine::find_object_of_type<SoundController>();
}

engine::Sequence HS_Handtray::BringTray(float delay) {
    co_await engine::Wait{delay};
    tween->set_enabled(true);
    tween->play_forward();
    _sc->PlayJhilriSound();
}

// The tray's collider comes on as it leaves, which also undoes the switch-off in
// BringTrayWithSkeleton.
engine::Sequence HS_Handtray::TrayBack(float delay) {
    co_await engine::Wait{delay};
    tween->play_reverse();
    _sc->PlayJhilriSound();
    heart::need<engine::BoxCollider2D>(game_object()).set_enabled(true);
}

// Swaps the picture only; the caller brings the tray.
void HS_Handtray::ChangeHeart() {
    heart::need<Heart_Animation>(heart->game_object()).ChangeToFreshHeart();
}

void HS_Handtray::BringTrayWithSkeleton() {
    // The tray's own collider stays off while it carries the rib cage, leaving the rib cage's
    // collider to take the touches.
    heart::need<engine::BoxCollider2D>(game_object()).set_enabled(false);
    skeleton->set_active(true);
    heart::need<engine::BoxCollider2D>(*skeleton).set_enabled(true);
    skeleton->set_tag("MoveToolTag");
    SkeletonBackCollider->set_enabled(true);
    // The rib cage is visible and movable before the tray sets off, one second later.
    start_sequence(BringTray(1));
}

void HS_Handtray::register_type() {
    engine::Registry::instance()
        .add<HS_Handtray>("HS_Handtray")
        .field("tween", &HS_Handtray::tween)
        .field("heart", &HS_Handtray::heart)
        .field("skeleton", &HS_Handtray::skeleton)
        .field("SkeletonBackCollider", &HS_Handtray::SkeletonBackCollider)
        .method("ChangeHeart", &HS_Handtray::ChangeHeart)
        .method("BringTrayWithSkeleton", &HS_Handtray::BringTrayWithSkeleton)
        .sequence("BringTray", &HS_Handtray::BringTray)
        .sequence("TrayBack", &HS_Handtray::TrayBack);
}

}  // namespace heart
