#pragma once

#include "engine/render/Sprite.h"
#include "kit/EyeBlinker.h"

namespace Injection_Module {

// The injection hospital's eye blink, with a two-frame blink to choose.
class EyeBlinkCanvas : public kit::EyeBlinker {
  public:
    engine::Sprite eyeBlinkSprite1;
    engine::Sprite eyeBlinkSprite2;
    bool BlinkWithTwo = false;

    engine::Sequence EyeBlinkAnim2();

  protected:
    void start_blinking() override;
};

}  // namespace Injection_Module
