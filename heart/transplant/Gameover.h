#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/frame/SoundController.h"

namespace heart {

// The game-over popup of heart level 8: an alarm, a background that blinks without end, the message and a
// home button back to the level selection.
class Gameover : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> home;

    void Start() override;
    void ShowPopup();
    void ClosePopup();
    void HomeClick();
    engine::Sequence Blink();

    static void register_type();

  private:
    engine::Sequence GoHome();

    engine::Ref<engine::Image> bg_img;
    engine::Ref<engine::GameObject> text;
    engine::Ref<SoundController> _sc;
};

}  // namespace heart
