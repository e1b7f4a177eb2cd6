#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace kit {

// A spinner that swipes speed up and that slows down by itself.
class SpinnerController : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> spinnerGO;
    float speed = 0;
    engine::Vector2 down;
    engine::Vector2 up;
    float x = 0;
    float time = 0;

    void Update() override;
    void SwipeDetect();
};

}  // namespace kit
