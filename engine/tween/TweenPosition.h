#pragma once

#include "engine/tween/Tweener.h"

namespace engine {

// Tweens the local position, or the world position with `world_space`.
class TweenPosition : public Tweener {
  public:
    Vector3 from{};
    Vector3 to{};
    bool world_space = false;

  protected:
    void sample(float f) override;
};

}  // namespace engine
