/*
 * Sews with a needle that is dragged from point to point: a touch on a matching point hangs the
 * needle under it, plays the stitch and then frees the needle for the next one. The object's name
 * decides which points count and how many stitches finish the job. The tag is the gate for
 * dragging, and sew, raised at the touch, is compared once the stitch has played. The last stitch
 * sends the needle back to its tray, moves both out and enables the next tool.
 */
#include "heart/transplant/HS_SewCollision.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Sew.h"
#include "heart/transplant/HS_Tools.h"
#include "kit/DragTool.h"

namespace heart {

using engine::EaseType;

void HS_SewCollision::Start() {
    // The parent has to be remembered now, as each stitch moves the needle under a point and
    // SewBack needs the way back.
    tray_sew = &heart::parent(game_object());
    _manager = engine::find_object_of_type<HS_Tools>();
    _sew = engine::find_object_of_type<HS_Sew>();
    _sc = engine::find_object_of_type<SoundController>();
}

void HS_SewCollision::Drag() {
    if (!compare_tag("Untagged")) kit::DragTool::hang_under_finger(transform(), {-150, 150}, 10);
}

void HS_SewCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.compare_tag("SewVeinColliderTag") && veins()) {
        sew += 1;
        tray_sew->set_tag("Untagged");
        startStitch(other.game_object());
        // The vein tool's first stitch already switches HS_Sew to the cut hints.
        _sew->turn = 1;
    }
    if (other.compare_tag("SewCutColliderTag") && name() == "moving_stitchsew") {
        sew += 1;
        other.transform().set_as_last_sibling();
        tray_sew->set_tag("Untagged");
        startStitch(other.game_object());
    }
}

void HS_SewCollision::startStitch(engine::GameObject& point) {
    game_object().set_tag("Untagged");
    // A sewn point loses its collider, so it can't raise sew a second time.
    heart::need<engine::BoxCollider2D>(point).set_enabled(false);
    transform().set_parent(&point.transform());
    heart::move_local(game_object(), {5, -62, 0}, 0.4f);
    start_sequence(SewAnimation(&point));
    heart::need<engine::Image>(heart::child(point, 1)).set_enabled(false);
}

// The needle is free again after 0.2 + 0.11 + 0.2 = 0.51 s, past the 0.4 s glide that startStitch
// began. The 0.11 s wait lets the 0.1 s tilt end before the turn back starts.
engine::Sequence HS_SewCollision::SewAnimation(engine::GameObject* coll) {
    co_await engine::Wait{0.2f};
    heart::rotate_local_z(game_object(), 12, 0.1f, EaseType::EaseInOutSine);
    _sc->PlayStitchesSound();
    co_await engine::Wait{0.11f};
    heart::rotate_local_z(game_object(), 0, 0.1f, EaseType::EaseInOutSine);
    heart::child(*coll, 0).set_active(true);
    co_await engine::Wait{0.2f};
    game_object().set_tag("MovingToolsTag");
    engine::GameObject& group = heart::parent(*coll);
    if (veins() && sew == 4) {
        // The tag set just above would let the finger drag on, so the last stitch withdraws it.
        game_object().set_tag("Untagged");
        tray_sew->set_tag("Untagged");
        start_sequence("SewBack");
        // The sewn points go under the heart object and so move with it. Here heart is the field;
        // before :: the same word still means the namespace.
        group.transform().set_parent(&heart->transform());
        _manager->PlayFinishParticles(&group, {0, -50, -10});
    } else if (name() == "moving_stitchsew" && sew == 7) {
        game_object().set_tag("Untagged");
        tray_sew->set_tag("Untagged");
        start_sequence("SewBack");
        _manager->PlayFinishParticles(&group, {0, -200, -10});
    }
}

engine::Sequence HS_SewCollision::SewBack() {
    co_await engine::Wait{0.5f};
    transform().set_parent(&tray_sew->transform());
    heart::move_local(game_object(), {0, 0, 0}, 0.25f);
    co_await engine::Wait{0.26f};
    // No wait follows the switch-off, so the slides and the next tool are started in the same
    // step.
    game_object().set_active(false);
    heart::move_local(*tray_sew, {500, 0, 0}, 0.3f, EaseType::EaseInBack);
    heart::move_local(game_object(), {500, 0, 0}, 0.25f, EaseType::EaseInBack, 0.26f);
    _manager->EnableTool(veins() ? 8 : 12);
}

void HS_SewCollision::register_type() {
    engine::Registry::instance()
        .add<HS_SewCollision>("HS_SewCollision")
        .field("heart", &HS_SewCollision::heart)
        .method("Drag", &HS_SewCollision::Drag)
        .sequence("SewAnimation", &HS_SewCollision::SewAnimation)
        .sequence("SewBack", &HS_SewCollision::SewBack);
}

}  // namespace heart
