#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace kit {

// A looping pain expression made of frames, each shown for a quarter second.
class NewExpression : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Image>> expImages;

    void Awake() override;
    engine::Sequence PainExpression();

  private:
    bool IsCompleted = false;
};

}  // namespace kit
