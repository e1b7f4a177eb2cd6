#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kit {

// An eyeball that glides toward the child's finger without leaving its box in the eye.
class MoveEyeBallToCursor : public engine::Behaviour {
  public:
    float minX = -20;
    float maxX = 20;
    float minY = -20;
    float maxY = 10;

    void Update() override;

  private:
    engine::Vector2 mousePos;
};

}  // namespace kit
