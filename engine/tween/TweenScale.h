#pragma once

#include "engine/tween/Tweener.h"

namespace engine {

// Tweens the local scale.
class TweenScale : public Tweener {
  public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

  protected:
    void sample(float f) override;
};

}  // namespace engine
