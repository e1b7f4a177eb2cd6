/*
 * Turns a touch between the clip picture and a clip point into a placed clip and counts it. Up to
 * the tenth touch only the pictures and the point's collider change; the eleventh also closes the
 * step, by retiring the tool, starting the next one and sliding the old one out.
 */
#include "heart/transplant/HS_ClipCollision.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

void HS_ClipCollision::Start() {
    // The parent is the tool in the tray, which is untagged and moved away at the end.
    tray_clip = &heart::parent(game_object());
    _manager = engine::find_object_of_type<HS_Tools>();
    _sc = engine::find_object_of_type<SoundController>();
}

void HS_ClipCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("ClipColliderTag")) return;
    engine::GameObject& point = other.game_object();
    clip += 1;
    heart::need<engine::Image>(game_object()).set_enabled(false);
    // The point's first child is the placed clip and its second the mark that it replaces.
    heart::need<engine::Image>(heart::child(point, 0)).set_enabled(true);
    heart::need<engine::Image>(heart::child(point, 1)).set_enabled(false);
    // A point without its collider cannot raise the count again.
    heart::need<engine::BoxCollider2D>(point).set_enabled(false);
    if (clip != 11) return;
    tray_clip->set_tag("Untagged");
    transform().set_local_position({0, 0, 0});
    _manager->EnableTool(5);
    pliercoll->transform().set_parent(&skeletonParent->transform());
    clipcoll->transform().set_parent(&skeletonParent->transform());
    _manager->PlayFinishParticles(&heart::parent(point), {0, -120, -10});
    _sc->PlayCollisionSound();
    // The slide starts after 0.26 s.
    heart::move_local(*tray_clip, {500, 0, 0}, 0.25f, engine::EaseType::EaseInBack, 0.26f);
}

void HS_ClipCollision::register_type() {
    engine::Registry::instance()
        .add<HS_ClipCollision>("HS_ClipCollision")
        .field("clipcoll", &HS_ClipCollision::clipcoll)
        .field("pliercoll", &HS_ClipCollision::pliercoll)
        .field("skeletonParent", &HS_ClipCollision::skeletonParent)
        .field("clip", &HS_ClipCollision::clip);
}

}  // namespace heart
