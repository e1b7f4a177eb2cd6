#pragma once

#include "mother/MotherSingleton.h"
#include "mother/frame/Blinker.h"

namespace Mother_Module {

// The patient's eyes: a blink shows the half-closed lids, then the closed lids, and opens again in 0.5 s;
// closing them for the anaesthesia puts the closed lids on 0.356 s later, and one blink opens them again.
class EyeBlink : public Mother_Module::Singleton<EyeBlink, Blinker> {
  public:
    using Blinker::closeEyes;
    using Blinker::eyeBlink;
    using Blinker::resumeBlink;
    bool _Speedy = false;
    float speed = 3;

    static void register_type();

  protected:
    std::vector<Step> blink_steps() const override;
    float period() const override { return _Speedy ? speed : 3; }
    float close_delay() const override { return 0.356f; }
};

// A face on a panel: its closed eyes show for 0.15 s every 3 s.
class EyeBlinkPanel : public Mother_Module::Singleton<EyeBlinkPanel, Blinker> {
  public:
    using Blinker::resumeBlink;
    // Its one image (`panelEye` in scenes).
    void blink() { eyeBlink(); }
    void stopBlink() { cancel_invoke("eyeBlink"); }

    static void register_type();

  protected:
    std::vector<Step> blink_steps() const override;
};

// The title screen's character: blinks every `repeatRate` seconds, each blink 0.4 s.
class eyeBlinkTitleScreen : public Blinker {
  public:
    float repeatRate = 3;

    static void register_type();

  protected:
    std::vector<Step> blink_steps() const override;
    float period() const override { return repeatRate; }
};

}  // namespace Mother_Module
