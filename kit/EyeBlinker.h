#pragma once

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

namespace kit {

// The common design of the patients' eye blinks: the closed-eyes image on the component's own object shows
// for a tenth of a second, then the eyes stay open for a whole number of seconds drawn at each cycle.
class EyeBlinker : public engine::Behaviour {
  public:
    void Start() override;
    void OnEnable() override;

    // The one-image blink loop.
    engine::Sequence EyeBlinkAnimE();

  protected:
    EyeBlinker() = default;

    // Which loop the copy runs.
    virtual void start_blinking() { start_sequence("EyeBlinkAnimE"); }
    // Whether a re-enabled object blinks again (disabling it ended its loop).
    virtual bool resumes_on_enable() const { return true; }
    // The general hospital's copy hides the face under the closed eyes.
    virtual void eyes_closed(bool /*closed*/) {}

    engine::Ref<engine::Image> imgOfEyeBlink;
    int ran = 0;
    bool isFirstTimeRunningScript = true;
};

}  // namespace kit
