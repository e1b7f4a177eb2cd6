#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace Mother_Module {

// Moves its object to its place shortly after the scene opens, then lets its own slide play.
class TweenInStuff : public engine::Behaviour {
  public:
    engine::Vector3 destination;

    void Awake() override { start_sequence("moveInStuff"); }
    engine::Sequence moveInStuff();

    static void register_type();
};

}  // namespace Mother_Module
