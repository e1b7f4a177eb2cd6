#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "injection/blooddraw/ClassicTool.h"

namespace frame {
class Exit_HeartInjection;
}

namespace Injection_Module {

class SP_Slowdown;
class SwitchNextScene;

// The oxygen mask of the check-up's second tray: three seconds on the face, then the smile.
class OxygenTool : public ClassicTool {
  public:
    engine::Ref<engine::GameObject> OxygenParticles;

    OxygenTool();
    void Awake() override { workEffect = OxygenParticles; }
    engine::Sequence oxygenToolDone();

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
};

class BPToolScript;

// The blood-pressure cuff: on the arm it brings the meter, whose bulb the child pumps.
class BPTool : public ClassicTool {
  public:
    BPTool();
    // The pumping is finished: the cuff goes back and the thermometer is next.
    void BPToolDone();

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
    void after_move_back() override;
};

// The meter and bulb on the cuff's in-hand look: six paced pumps turn the needle down by 15 degrees each,
// the seventh finishes; two pumps within 0.3 s warn the child and start the count over.
class BPToolScript : public engine::Behaviour {
  public:
    bool toolProcessed = false;
    int pressCount = 0;
    int rotationValue = 0;
    engine::Ref<engine::Image> toolRaycast;
    engine::Sprite spriteOfMovableTool1;
    engine::Sprite spriteOfMovableTool2;
    engine::Ref<BPTool> _bpTool;
    engine::Ref<engine::GameObject> slowDown;
    engine::Ref<class GamePlay1Manager> _gameMangaer1;
    engine::Ref<SP_Slowdown> _slowdown;
    float randomBPValue = 15;
    engine::Ref<engine::GameObject> BPReader;
    engine::Ref<engine::GameObject> niddle;
    engine::Ref<engine::GameObject> BpPressHint;
    int clicks = 0;

    void Start() override;

    void BPReaderToolAnimateForward();
    void BPReaderToolAnimateBack();
    void Press();
    void Unpress();
    void ObjectPointerDown();
    void ObjectPointerUp();

    engine::Sequence OpenAfterMeter();
    engine::Sequence Needle();
    engine::Sequence ResetCount();
    engine::Sequence Finish();

    bool done() const { return done_; }

    static void register_type();

  private:
    void bulb(const engine::Sprite& look);
    float previousTime = 0;
    float currentTime = 0;
    bool done_ = false;
    bool firstTime = false;
};

// The thermometer: its bar climbs to 0.7, the alert sounds, then the stethoscope is next.
class ThermometerTool : public ClassicTool {
  public:
    engine::Ref<engine::TweenPosition> thermometerBack;
    engine::Ref<engine::Image> thermometerBar;

    ThermometerTool();
    engine::Sequence scaleTemperatureBar();

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
};

// The stethoscope: the heartbeat and the machine's lines, then the check-up popup.
class SthethoTool : public ClassicTool {
  public:
    engine::Ref<engine::TweenPosition> SthethoscopeMachine;
    engine::Ref<engine::TweenPosition> health1;
    engine::Ref<engine::TweenPosition> health2;

    SthethoTool();
    void Start() override;
    engine::Sequence sthethoToolCall();
    engine::Sequence SthethoMoveBack();

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;

  private:
    void pulseTool();
    engine::Ref<frame::Exit_HeartInjection> exit;
};

// The tablet: swallowed, and the check-up is over.
class TabletTool : public ClassicTool {
  public:
    engine::Ref<SwitchNextScene> _switchNextScene;

    TabletTool();
    engine::Sequence ToolDone();

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
};

}  // namespace Injection_Module
