#pragma once

#include "engine/Component.h"
#include "engine/ui/ScrollRect.h"

namespace kit {

// Scrolls a view up by itself, a small step at a time, until it reaches a position.
class ScrollMe : public engine::Behaviour {
  public:
    engine::Ref<engine::ScrollRect> _Scroll;
    float _To = 0;
    float _Speed = 0;

    void Start() override;

  private:
    engine::Sequence ScrollUp();
};

}  // namespace kit
