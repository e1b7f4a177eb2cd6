#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"

namespace Injection {

// The injection levels' fill bar: slides in, eases its fill a fifth of the remaining way toward `value` each
// frame, and slides out empty. `ProgressBar` adds to its value and only rises; `IntensityBar` is set and
// follows its value both ways.
class FillBar : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> _FillArea;
    engine::Ref<engine::TweenPosition> _ProgressBar;
    float value = 0;

    void ProgressBarIn();
    void ProgressBarOut();
    void Update() override;
    bool is_in() const { return _ProgressBarIn; }

    static void register_type();

  protected:
    FillBar() = default;
    // Whether the fill may also fall toward a lower value.
    virtual bool follows_down() const = 0;

  private:
    engine::Sequence slide_off();
    bool _ProgressBarIn = false;
};

class ProgressBar : public FillBar {
  public:
    void _Fillbar(float amount) { value += amount; }
    static void register_type();

  protected:
    bool follows_down() const override { return false; }
};

class IntensityBar : public FillBar {
  public:
    void _Fillbar(float amount);
    void EmptyBar() { value = 0; }
    static void register_type();

  protected:
    bool follows_down() const override { return true; }
};

// The needles' timing bar: a pointer runs along it, and a tap counts while the pointer is in the green zone.
class PerfectTapBar : public engine::Behaviour {
  public:
    float _minPerfect = 0, _maxPerfect = 0;
    engine::Ref<engine::GameObject> _Pointer;
    engine::Ref<engine::TweenPosition> _PerfectBarInTween;
    engine::Ref<engine::TweenPosition> _PointerTween;
    engine::Ref<engine::GameObject> _TapButton;
    engine::Ref<engine::GameObject> _Tap;
    bool _PerfectBarIn = false;
    bool _InGreenArea = false;

    void PerfectBarIn();
    void PerfectBarOut();
    void Update() override;

    static void register_type();

  private:
    engine::Sequence bar_in();
    engine::Sequence bar_out();
};

}  // namespace Injection
