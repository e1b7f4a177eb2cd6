#pragma once

#include <string>
#include <utility>

#include "engine/Engine.h"

namespace engine::internal {

// What only the engine's own files ask of the world: objects built outside the frame, the roots lists, and
// the lifecycle steps that follow a change of parent, activity, enabled flag or components. Game code never
// includes this header; a test keeps it so.
struct World {
    static GameObject& new_object(Engine& e, std::string name, bool rect_transform) {
        return e.new_object(std::move(name), rect_transform);
    }
    static GameObject& new_object(Engine& e, std::string name, const ClassInfo* transform_type) {
        return e.new_object(std::move(name), transform_type);
    }
    static void register_root(Engine& e, GameObject& o) { e.register_root(o); }
    static void unregister_root(Engine& e, GameObject& o) { e.unregister_root(o); }
    static void adopt(Engine& e, GameObject& root) { e.adopt(root); }
    static void discard(Engine& e, GameObject& root) { e.discard(root); }
    static void activate_subtree(Engine& e, GameObject& root) { e.activate_subtree(root); }
    static void deactivate_subtree(Engine& e, GameObject& root) { e.deactivate_subtree(root); }
    static void component_added(Engine& e, Component& c) { e.component_added(c); }
    static void behaviour_enabled_changed(Engine& e, Behaviour& b, bool on) {
        e.behaviour_enabled_changed(b, on);
    }
};

}  // namespace engine::internal
