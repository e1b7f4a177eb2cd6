/*
 * Declares a component whose repeating call starts a short sequence on another object's image.
 */
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace kit {

// A two-frame eye closing, repeated every 3 s.
class EyeCloseAnim : public engine::Behaviour {
  public:
    // Must be set before Awake, which takes its Image from here.
    engine::Ref<engine::GameObject> eyeClose;
    engine::Sprite eyesSprite1;
    engine::Sprite eyesSprite2;

    void Awake() override;
    void eyeCloseAnimation();
    engine::Sequence EyesAnim();

  private:
    engine::Ref<engine::Image> eyeCloseImg;
};

}  // namespace kit
