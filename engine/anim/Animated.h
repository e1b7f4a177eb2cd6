#pragma once

namespace engine {

struct TimeState;

// A component that the animation system advances once a frame while it is enabled.
class Animated {
  public:
    virtual ~Animated() = default;
    virtual void animate(const TimeState& time) = 0;
};

}  // namespace engine
