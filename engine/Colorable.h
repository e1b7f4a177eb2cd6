#pragma once

#include "engine/Math.h"

namespace engine {

// Anything drawn with a tint colour (sprite renderers, UI images and texts), so tweens and fades treat them
// alike.
class Colorable {
  public:
    virtual ~Colorable() = default;
    virtual Color color() const = 0;
    virtual void set_color(const Color& c) = 0;
};

}  // namespace engine
