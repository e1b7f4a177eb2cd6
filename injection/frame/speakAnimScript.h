#pragma once

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace Injection_Module {

// A simple talking mouth: its image blinks on and off every 0.2 s.
class speakAnimScript : public engine::Behaviour {
  public:
    void Awake() override;
    engine::Sequence SpeakAnim();

  private:
    engine::Ref<engine::Image> imgOfEyeBlink;
};

}  // namespace Injection_Module
