#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace kit {

// Destroys an object (its own by default) a while after it first runs.
class DestoryMe : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> myObject;
    float WaitForSeconds = 2;

    void Start() override;
};

}  // namespace kit
