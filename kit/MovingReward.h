#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "kit/PlayITween_Injection.h"

namespace kit {

// A reward that flies off with its tween player, to a target picked at random for each flight.
class MovingReward : public engine::Behaviour {
  public:
    engine::Ref<kit::PlayITween_Injection> PlayITween_Injection;
    std::vector<engine::Vector3> _randomPosition;

    void Start() override;
    void Reset();
};

}  // namespace kit
