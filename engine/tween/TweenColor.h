#pragma once

#include "engine/tween/Tweener.h"

namespace engine {

// Tweens the colour of every engine::Colorable on the object.
class TweenColor : public Tweener {
  public:
    Color from = Color::white();
    Color to = Color::white();

  protected:
    void sample(float f) override;
};

}  // namespace engine
