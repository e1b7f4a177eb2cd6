#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "levelgames/ITweenPlay.h"
#include "levelgames/injection/Mechanism.h"

namespace Injection {

class AccelationMovement;
class Tool;

// The shake test's first half: a held finger empties the syringe into the tube drop by drop.
class InectionTestTube : public Mechanism {
  public:
    bool Hold = false;
    engine::Ref<engine::GameObject> _Handle;
    float _HandleDownValue = 0;
    engine::Ref<engine::GameObject> _Blood;
    float _BloodScaleValue = 0;
    int _count = 0;
    int _openCount = 0;
    std::vector<engine::Ref<engine::GameObject>> _BloodDrops;
    engine::Ref<engine::GameObject> Hint;
    engine::Ref<AccelationMovement> _AccelationMovement;
    bool _Completed = false;

    void SetHold(bool YesNo) { Hold = YesNo; }
    void Update() override;
    static void register_type();

  private:
    void DropBlood();
};

// The shake test's second half: the capped tube tilts with the phone, and the shakes turn the blood's colour
// until the virus shows.
class AccelationMovement : public Mechanism {
  public:
    engine::Ref<engine::GameObject> _Object;
    float speed = 10;
    float _value = 0;
    int _count = 0;
    int _changeColorAt = 1;
    engine::Ref<engine::SpriteRenderer> _Blood;
    float r = 1, g = 0, b = 0;
    bool _detectShake = false;
    engine::Ref<ITweenPlay> _Injection;
    engine::Ref<engine::GameObject> _Cap;
    engine::Ref<engine::GameObject> _ShakeHint, _TapToContuniue, _virusDetectedPanal;
    engine::Ref<engine::TweenPosition> _tweenPosition;
    engine::Ref<engine::TweenColor> _tweenColor;
    engine::Ref<Injection::Tool> Tool;

    void StartTube();
    void VirusDetected();
    void Complete();
    void FixedUpdate() override;
    static void register_type();

  private:
    engine::Sequence start_tube();
    engine::Sequence _virusDetected();
    engine::Sequence complete_stage();
    void _ChangeColor();
    void set_blood_colour(const engine::Color& c);
};

// The tube test: taps fill a row of tubes from the syringe, then a clock runs while one tube changes colour.
class TestTubeProcess : public Mechanism {
  public:
    engine::Ref<Injection::Tool> Tool;
    engine::Ref<ITweenPlay> _TubeStand;
    engine::Ref<ITweenPlay> _Injection;
    engine::Ref<engine::GameObject> _InjectionHandle;
    float _TweenValue_Handle = 0;
    engine::Ref<engine::GameObject> _InjectionLiquid;
    float _TweenValue_Liquid = 0;
    float _AnimationTime = 0.5f;
    std::vector<engine::Vector3> _InjectionPostion;
    std::vector<engine::Ref<engine::GameObject>> _TubeLiquids;
    int _CurrentTubeNumber = 0;
    bool _InjectingProcess = false;
    int _RandomTube = 0;
    float r = 0, g = 0, b = 0;
    float _Target = 0;
    std::shared_ptr<engine::Material> _DefaultMaterial;
    engine::Ref<ITweenPlay> _Clock;
    engine::Ref<engine::GameObject> _hint, _virusDeted;
    bool DetectionDone = false;

    void InjectionTap();
    void WorkComplete();
    static void register_type();

  protected:
    void on_first_activation() override;

  private:
    engine::Sequence _start();
    engine::Sequence _injectionTap();
    engine::Sequence _injectingDone();
    engine::Sequence changeSpriteColor();
    engine::Sequence Done();
    engine::SpriteRenderer* tube_sprite(int i) const;
};

}  // namespace Injection
