#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace kit {

// Shows one patient at random and remembers it for a later screen ("RandomChar").
class SelectRandomCharacter : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> characters;
    int index = 0;

    void Awake() override;
};

}  // namespace kit
