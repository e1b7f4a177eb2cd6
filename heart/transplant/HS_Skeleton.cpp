/*
 * Lets the rib cage be dragged to one of two places and settles it there with a shared set of
 * tweens. The name of the place hit picks the branch: the hand tray takes it away and leads to
 * tool 5, the chest cut takes it back and leads to tool 10. In level 4 neither branch enables a
 * tool, and the tray branch ends the level instead.
 */
#include "heart/transplant/HS_Skeleton.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "heart/Constans.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Handtray.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

HS_Skeleton::HS_Skeleton() {
    followOffset = {-70, 100};
    lockedTag = "Untagged";
}

void HS_Skeleton::Start() {
    _tray = engine::find_object_of_type<HS_Handtray>();
    _manager = engine::find_object_of_type<HS_Tools>();
    _sc = engine::find_object_of_type<SoundController>();
}

void HS_Skeleton::on_pick_up() {
    // Position and angle are saved at each pick-up, since the rib cage may start from different
    // places; on_let_go turns it back to this angle.
    home = transform().local_position();
    returnRotation = transform().local_euler_angles().z;
    heart::rotate_local_z(game_object(), 0, 0.25f);
    canMove = true;
}

void HS_Skeleton::on_let_go() {
    heart::rotate_local_z(game_object(), returnRotation, 0.25f);
}

bool HS_Skeleton::is_target(const engine::Collider2D& other) const {
    return other.name() == "Handtray" || other.name() == "SkeletonCut";
}

void HS_Skeleton::settle(engine::GameObject& place, const engine::Vector3& scale,
                         const engine::Vector3& position, float angle) {
    lock();
    // With the collider off it can't trigger a second target while the 0.6 s tweens run.
    heart::need<engine::BoxCollider2D>(game_object()).set_enabled(false);
    move_under(place);
    heart::scale_to(game_object(), scale, 0.6f);
    heart::move_local(game_object(), position, 0.6f);
    heart::rotate_local_z(game_object(), angle, 0.6f);
}

void HS_Skeleton::on_target(engine::Collider2D& other) {
    engine::GameObject& place = other.game_object();
    if (other.name() == "Handtray") {
        settle(place, {0.75f, 0.75f, 0.75f}, {-45, 164, 0}, 295);
        // The tray is taken from the object that was hit, replacing the one found in Start.
        _tray = &heart::need<HS_Handtray>(place);
        _tray->start_sequence("TrayBack", 0.7f);
        // In level 4 the well-done popup comes at 2 s, while the rib cage is hidden at 5 s in
        // every level.
        if (Constans::GP_NO == 4) invoke("Level2_end", 2);
        invoke("HideSkeletonOnTray", 5);
        plier_colliders->set_active(false);
        _sc->PlayMetalSound();
        if (Constans::GP_NO != 4) start_sequence(NextTool(5));
        return;
    }
    // The chest cut is switched off as a target, and the rib cage returns to full size and angle
    // 0, undoing the 0.75 scale and 295 degrees of the tray.
    heart::need<engine::BoxCollider2D>(place).set_enabled(false);
    settle(place, {1, 1, 1}, {-3, -5, 0}, 0);
    _tray->start_sequence("TrayBack", 0.5f);
    if (Constans::GP_NO != 4) start_sequence(NextTool(10));
}

void HS_Skeleton::Level2_end() {
    _manager->ShowWellDonePopup();
}

void HS_Skeleton::HideSkeletonOnTray() {
    game_object().set_active(false);
}

// The 0.8 s wait outlasts the 0.6 s of settling, so the next tool comes when the rib cage lies
// still.
engine::Sequence HS_Skeleton::NextTool(int no) {
    co_await engine::Wait{0.8f};
    _manager->EnableTool(no);
}

void HS_Skeleton::register_type() {
    engine::Registry::instance()
        .add<HS_Skeleton>("HS_Skeleton")
        .base<kit::DragTool>()
        .field("plier_colliders", &HS_Skeleton::plier_colliders)
        .method("Level2_end", &HS_Skeleton::Level2_end)
        .method("HideSkeletonOnTray", &HS_Skeleton::HideSkeletonOnTray)
        .sequence("NextTool", &HS_Skeleton::NextTool);
}

}  // namespace heart
