#pragma once

#include "engine/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace kit {

// A beating chest: the image swaps between two frames on a fixed beat.
class HeartBeat_Animationn : public engine::Behaviour {
  public:
    engine::Sprite ChestSprtie1;
    engine::Sprite ChestSprtie2;

    void Awake() override;
    void ChestAnimation();
    engine::Sequence ChestAnimation_New();

  private:
    engine::Ref<engine::Image> chest_img;
};

}  // namespace kit
