#pragma once

#include "engine/Component.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace app_test {

// A tool that follows the finger while it is dragged (the way the game's world tools move).
class FollowPointer : public engine::Behaviour {
  public:
    void OnMouseDrag() override {
        engine::Vector3 pointer = engine::Input::mouse_position();
        engine::Vector3 world = engine::Camera::main()->screen_to_world_point({pointer.x, pointer.y, 10});
        transform().set_position({world.x, world.y, transform().position().z});
    }
};

}  // namespace app_test
