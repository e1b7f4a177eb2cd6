#pragma once

#include "engine/Component.h"
#include "engine/physics/Collider2D.h"

namespace heart {

// Attaches a spreader object named "tray_strecher" to the chest's "StrecherCollider", and nothing more.
class HS_StrecherCollision : public engine::Behaviour {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();
};

}  // namespace heart
