#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/PlayITween.h"

namespace frame {

// The side panel that announces the vaccination event.
class EventOffer : public engine::Behaviour {
  public:
    bool Opened = false;
    // Carries the pulsing scale tween too.
    engine::Ref<engine::Button> Arrow;
    engine::Ref<engine::Image> _ArrowImage;
    engine::Sprite _ArrowOpen;
    engine::Sprite _ArrowOff;
    engine::Ref<PlayITween> _BarTween;
    engine::Ref<PlayITween> _ButtonTween;
    engine::Ref<engine::Image> _Bar;

    void Click();
    engine::Sequence _Click();

    void Start() override;
    void Update() override;

    static void register_type();

  private:
    void setArrowPulse(bool on);
};

}  // namespace frame
