#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

namespace Mother_Module {

// The design of the module's eye blinks (the patient's `EyeBlink`, a panel face's `EyeBlinkPanel`, the title
// screen's `eyeBlinkTitleScreen`): from its start the component blinks by a repeated call, each blink a short
// run of lid images switched on and off; closing the eyes cancels the blinking and leaves the closed lids on;
// resuming blinks every 3 s again. The images stay on their objects; only the image components switch.
class Blinker : public engine::Behaviour {
  public:
    void Start() override;

    void eyeBlink();
    void closeEyes();
    void resumeBlink();
    engine::Sequence Blink();

    static void register_type();

  protected:
    Blinker() = default;

    struct Step {
        float wait;
        engine::Ref<engine::Image> Blinker::*lid;
        bool on;
    };
    // The steps of one blink, each after its wait.
    virtual std::vector<Step> blink_steps() const = 0;
    // Seconds between blinks from the start.
    virtual float period() const { return 3; }
    // The closed lids come on this long after closeEyes.
    virtual float close_delay() const { return 0; }

    engine::Ref<engine::Image> eyeHalfClose;
    engine::Ref<engine::Image> eyeFullClose;

  private:
    engine::Sequence close();
    static void show(engine::Ref<engine::Image>& lid, bool on);
};

}  // namespace Mother_Module
