#pragma once

#include "engine/tween/Tweener.h"

namespace engine {

// Tweens the alpha of every engine::Colorable on the object, keeping its colour.
class TweenAlpha : public Tweener {
  public:
    float from = 1;
    float to = 1;

  protected:
    void sample(float f) override;
};

}  // namespace engine
