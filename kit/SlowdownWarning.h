#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

namespace kit {

// The warning that tells the child to slow down: a blinking background, the alarm and a text (the first
// child) that scales in and out; it closes by itself. A variant sounds the alarm on its hospital's bank.
class SlowdownWarning : public engine::Behaviour {
  public:
    void Awake() override;
    void ShowPopup();
    void ClosePopup();
    engine::Sequence BG_Blink();

    static void register_type();

  protected:
    virtual void play_alarm() {}

  private:
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::Image> bg_img;
};

}  // namespace kit
