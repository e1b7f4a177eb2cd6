#pragma once

#include "engine/ui/Image.h"
#include "kit/EyeBlinker.h"

namespace GeneralHospital_Module {

// The general hospital's eye blink: the face image under the closed eyes is hidden while they show, and the
// loop runs from creation only.
class EyeBlinkCanvas : public kit::EyeBlinker {
  public:
    engine::Ref<engine::Image> parentImg;

  protected:
    bool resumes_on_enable() const override { return false; }
    void eyes_closed(bool closed) override { parentImg->set_enabled(!closed); }
};

}  // namespace GeneralHospital_Module
