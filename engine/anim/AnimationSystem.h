#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/System.h"

namespace engine {

class Animated;
class Behaviour;

// Advances animators, legacy animations and open/close animations in step 3 of the frame, after the timed
// sequences, in the order they were enabled.
class AnimationSystem : public System {
  public:
    // The engine's animation system, added on first use.
    static AnimationSystem& ensure(Engine& engine);

    void add(Behaviour& owner, Animated& animated);
    void remove(const Behaviour& owner);

    void on_animate(Engine& engine) override;
    // Something is being animated: an enabled animator, legacy animation or open/close animation.
    bool animating() const;

  private:
    struct Entry {
        Ref<Behaviour> owner;
        Animated* animated;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
