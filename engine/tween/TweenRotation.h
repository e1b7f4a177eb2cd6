#pragma once

#include "engine/tween/Tweener.h"

namespace engine {

// Tweens the local rotation, as Euler angles lerped per axis.
class TweenRotation : public Tweener {
  public:
    Vector3 from{};
    Vector3 to{};

  protected:
    void sample(float f) override;
};

}  // namespace engine
