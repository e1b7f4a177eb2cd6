#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "levelgames/ITweenPlay.h"
#include "levelgames/injection/Bars.h"
#include "levelgames/injection/Mechanism.h"

namespace Injection {

// A needle into the arm: the syringe snaps on, the camera zooms, and a tap in the timing bar's green zone
// puts the needle in; a tap outside it hurts and lets the child try again. Each variant says what follows.
class NeedleMechanism : public Mechanism {
  public:
    engine::Ref<PerfectTapBar> _PerfectTapBar;
    engine::Ref<engine::TweenPosition> _TweenPostion;
    engine::Ref<ITweenPlay> _ItweenPlay;
    engine::Ref<engine::ParticleSystem> _BloodParticle;

    virtual void Tap();
    void Bump();
    static void register_type();

  protected:
    NeedleMechanism() = default;
    void on_first_activation() override;
    void on_contact(engine::Collider2D& target) override;
    // What the needle does once it is in.
    virtual engine::Sequence after_inject() = 0;
    virtual void on_miss() {}

  private:
    engine::Sequence Zoom();
    engine::Sequence Inject();
    engine::Sequence _Bump();
};

class VaccineInjection : public NeedleMechanism {
  public:
    engine::Ref<ITweenPlay> _InjectingVaccineScale;
    engine::Ref<engine::TweenPosition> _InjectingVaccinePosition;

    void Tap() override;
    static void register_type();

  protected:
    engine::Sequence after_inject() override;
};

// The blood draw: after the needle, holding the plunger pulls blood while the intensity bar shows how hard;
// pulling too long warns, and past the limit (once the child has let go before) the pull is cut off.
class BloodInjection1 : public NeedleMechanism {
  public:
    engine::Ref<engine::GameObject> _DragingMechanism;
    engine::Ref<engine::GameObject> _Handle;
    float _HandleDownValue = 0;
    engine::Ref<engine::GameObject> _Blood;
    float _BloodScaleValue = 0;
    float _MaxLiquidScale = 1;
    engine::Ref<IntensityBar> _intensityBar;
    engine::Ref<engine::GameObject> _TapHint;
    engine::Ref<engine::GameObject> _TofastPanal;
    engine::Ref<engine::ParticleSystem> _BloodParticalLooped;
    float _RedZoneCount = 0;
    float _maxCount = 0;
    float Counter = 0;
    bool _BloodTakingStart = false;
    bool BloodTakingComplete = false;
    bool _PointerDown = false;
    bool _OneTime = false;

    void PointerDown();
    void PointerUp();
    void Update() override;
    static void register_type();

  protected:
    engine::Sequence after_inject() override;
    void on_miss() override;

  private:
    void BloodInjectionComplete();
    bool warning_showing() const;
};

}  // namespace Injection
