#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "kit/DragTool.h"

namespace levelgames {

// The level games' drag: while its game lets tools move, the tool follows the finger (at a fixed screen
// offset from the pointer, or keeping the offset it had when the touch began), and it never leaves the
// screen. The foot-care `MoveMe` and the injection `ToolMovement` are its variants.
class FingerDrag : public kit::DragTool {
  public:
    enum class MovementType { FingerPotion = 0, ReleventFingerPostion = 1 };

    MovementType movementType = MovementType::FingerPotion;
    float Difference_Value_X = 0, Difference_Value_Y = 0;
    float deltaX = 0, deltaY = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Renderer> renderer;
    std::string MovingLayerName;

    void Start() override;
    void Update() override;

    static void register_type();

  protected:
    FingerDrag() = default;
    // The variant's game gate.
    virtual bool may_move() const = 0;
    // A frame in which nothing moves at all, the screen clamp included.
    virtual bool frame_blocked() const { return false; }
    void keep_on_screen();
};

}  // namespace levelgames
