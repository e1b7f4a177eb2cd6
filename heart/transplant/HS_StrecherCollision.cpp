/*
 * Joins one named trigger object to another when they touch: the handler reparents it under the
 * other collider, then turns off both box colliders so that those boxes cannot fire the same
 * meeting twice.
 */
#include "heart/transplant/HS_StrecherCollision.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "heart/Lookup.h"

namespace heart {

void HS_StrecherCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.name() != "StrecherCollider" || name() != "tray_strecher") return;
    game_object().set_tag("Untagged");
    transform().set_parent(&other.transform());
    heart::need<engine::BoxCollider2D>(game_object()).set_enabled(false);
    heart::need<engine::BoxCollider2D>(other.game_object()).set_enabled(false);
}

void HS_StrecherCollision::register_type() {
    engine::Registry::instance().add<HS_StrecherCollision>("HS_StrecherCollision");
}

}  // namespace heart
