#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "mother/MotherSingleton.h"

namespace Mother_Module {

// Gives any object a short bounce: two ping-pong cycles of a scale tween, then the tween is removed.
class scalingPingPong : public Mother_Module::Singleton<scalingPingPong> {
  public:
    void begin(engine::GameObject* targetGO);
    void PlayScalingPingPongStart();
    engine::Sequence PlayScalingPingPong(engine::GameObject* target);

    static void register_type();

  private:
    engine::Ref<engine::GameObject> AnimatedGO;
};

}  // namespace Mother_Module
