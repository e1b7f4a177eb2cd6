#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace FootSurgery_Module {

// The nurse blinks once or twice, then rests 1 or 2 s, without end.
class NurseScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> eyes;
    // The closing frame and the closed frame.
    std::vector<engine::Sprite> eyesSprite;
    int randomNoOfTimeEyeBlink = 1;
    int delayForBlink = 1;

    engine::Sequence BlinkCycle();
    engine::Sequence Blink();

    void Start() override;

    static void register_type();
};

// A smell cloud that pulses between half and full alpha until a spray tells it to fade away.
class SmellAnimation : public engine::Behaviour {
  public:
    void SetBoolTrue();
    engine::Sequence Pulse();

    void Start() override;

    static void register_type();

  private:
    engine::Ref<engine::Image> temp;
    bool isSmellFade = false;
};

}  // namespace FootSurgery_Module
