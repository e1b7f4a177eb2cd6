#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/SoundController.h"

// The warning that tells the child to slow down: a blinking background, the alarm and a text that scales in
// and out; it closes by itself.
class SP_Slowdown : public engine::Behaviour {
  public:
    void Awake() override;
    void ShowPopup();
    void ClosePopup();
    engine::Sequence BG_Blink();

    static void register_type();

  protected:
    // A hospital that shows this warning on its own bank sounds its alarm there.
    virtual void play_alarm();

  private:
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::Image> bg_img;
    engine::Ref<SoundController> _sc;
};
