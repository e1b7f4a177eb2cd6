#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace kit {

// A patient's three faces, switched by scene events and messages.
class CharacterControllerScript : public engine::Behaviour {
  public:
    static constexpr int SIZE = 3;
    std::vector<engine::Ref<engine::GameObject>> characterExpressions =
        std::vector<engine::Ref<engine::GameObject>>(SIZE);

    void Happy();
    void Normal();
    void Pain();

  private:
    void Show(bool normal, bool happy, bool pain);
};

}  // namespace kit
