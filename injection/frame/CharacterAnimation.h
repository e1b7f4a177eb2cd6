#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Injection_Module {

// The injection hospital's patient figure: shows the chosen patient, closes its eyes now and then and shows a
// pain face on call.
class CharacterAnimation : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Character;

    void Awake() override;
    void eyeCloseAnimation();
    void PainAnimation();
    engine::Sequence EyesAnim();
    engine::Sequence PainAnim();
};

}  // namespace Injection_Module
