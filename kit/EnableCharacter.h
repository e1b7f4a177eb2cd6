#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace kit {

// Shows again the patient that an earlier screen's SelectRandomCharacter chose.
class EnableCharacter : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> characters;

    void Awake() override;
};

}  // namespace kit
