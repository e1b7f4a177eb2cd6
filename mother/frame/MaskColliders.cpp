/*
 * Destroys its own game object, the mask piece, when a collider tagged "TrimmerTool" enters its
 * trigger; colliders with other tags leave it in place.
 */
#include "mother/frame/MaskColliders.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace Mother_Module {

void MaskColliders::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.compare_tag("TrimmerTool")) engine::destroy(&game_object());
}

void MaskColliders::register_type() {
    engine::Registry::instance().add<MaskColliders>("Mother_Module.MaskColliders");
}

}  // namespace Mother_Module
