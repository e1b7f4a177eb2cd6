#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace kit {

// Moves its object back and forth between two objects, endlessly, on call.
class MoveToandFrom : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> From;
    engine::Ref<engine::GameObject> To;

    void ShowMe();
};

}  // namespace kit
