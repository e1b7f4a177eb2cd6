/*
 * Draws the line by moving the marker down and filling the line image with each downward stroke.
 * on_target snaps the marker on, tilts it and unlocks it; Marker_Drag does the work until the
 * image is full, then locks the marker and starts MarkerMoveBack, which undoes the tilt. The
 * collider kept by on_target is needed at the end for the finishing particles.
 */
#include "heart/transplant/HS_Marker.h"

#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/tween/iTween.h"
#include "heart/HeartTween.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

void HS_Marker::on_target(engine::Collider2D& other) {
    snapOnto(other.game_object());
    heart::move_local(game_object(), {60, -92, 0}, 0.1f);
    engine::iTween::rotate_to(game_object(), {{"rotation", engine::Vector3{0, 0, 30}}, {"time", 0.1f}});
    setMovingTag("MoveToolTag");
    marker_collder = &other.game_object();
    _sc->PlayCollisionSound();
}

void HS_Marker::Marker_Drag() {
    // Called before the guard, so it runs even while the marker is locked; placed behind
    // movingFree() it would be skipped.
    bool down = strokeDown();
    if (!movingFree() || !down || markerline_img->fill_amount() >= 1) return;
    engine::Vector3 p = transform().local_position();
    transform().set_local_position({p.x, p.y - 5.5f, 0});
    // 91 steps of 0.011 fill the line and take the marker 500.5 units down.
    markerline_img->set_fill_amount(markerline_img->fill_amount() + 0.011f);
    if (markerline_img->fill_amount() >= 1) {
        setMovingTag("Untagged");
        start_sequence("MarkerMoveBack");
        pop(game_object());
        finishParticles(*marker_collder, {0, -250, -10});
    }
}

engine::Sequence HS_Marker::MarkerMoveBack() {
    co_await engine::Wait{1};
    comeBackAndLeave();
    heart::rotate_local_z(game_object(), 0, 0.25f);
    _manager->EnableTool(2);
}

void HS_Marker::register_type() {
    engine::Registry::instance()
        .add<HS_Marker>("HS_Marker")
        .base<HS_StrokeTool>()
        .field("markerline_img", &HS_Marker::markerline_img)
        .method("Marker_Drag", &HS_Marker::Marker_Drag)
        .sequence("MarkerMoveBack", &HS_Marker::MarkerMoveBack);
}

}  // namespace heart
