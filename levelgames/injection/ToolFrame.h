#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "kit/CamFocus2D.h"
#include "kit/RunState.h"
#include "levelgames/FingerDrag.h"
#include "levelgames/ITweenPlay.h"
#include "levelgames/TagMark.h"

namespace Injection {

// The marks on the patient that the injection mechanisms tell apart.
enum class InjectionTags {
    None = 0,
    Thermometer = 1,
    BP = 2,
    Strap = 3,
    Skintap = 4,
    Rub = 5,
    Injection = 6,
    Vaccine = 7,
    stethoscope = 8,
    Tablets = 9
};

class AssigneTag : public levelgames::TagMark<InjectionTags> {
  public:
    using Tags = InjectionTags;
    static void register_type();
};

// The injection tools' drag: the level drag, gated by the injection manager (in game, tools allowed to move),
// and still for a frame whose pointer is over the screen's buttons.
class ToolMovement : public levelgames::FingerDrag {
  public:
    ToolMovement() { MovingLayerName = "ToolMovement"; }
    static void register_type();

  protected:
    bool may_move() const override;
    bool frame_blocked() const override;
};

// Brings a hint from its own place toward its target, once, when it first runs.
class DragHint : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _Target;
    engine::Ref<ITweenPlay> _itweenPlay;

    void Start() override;
    static void register_type();
};

// Puts the thermometer and tablet targets where the chosen patient has them.
class PositionCollider : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _Thermometer;
    std::vector<engine::Ref<engine::GameObject>> _ThermometerPostion;
    engine::Ref<engine::GameObject> _Tablet;
    std::vector<engine::Ref<engine::GameObject>> _TabletPostion;

    void SetCollider(int patient);
    static void register_type();
};

// A part of the patient (the eyes) that leans toward the active tool, never farther than `maxDistance`.
class LookAtObject : public engine::Behaviour {
  public:
    float power = 1;
    float maxDistance = 2;
    engine::Ref<engine::Transform> target;
    engine::Vector3 _startingPostion;
    bool _FollowTool = false;

    void Start() override;
    void Update() override;
    void Reset();
    static void register_type();

  private:
    bool started_ = false;
};

// The injection levels' camera focus: the kit's ease at a tenth of a second, aimed by three coordinates.
class CamFocus2D : public kit::CamFocus2D {
  public:
    CamFocus2D() { speed = 10; }
    void SetCamValues(float x, float y, float z, float orthoSize);
    static void register_type();
};

class CameraShake : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<CameraShake> Instance;
    };
    inline static engine::Ref<CameraShake>& Instance = kit::RunState::of<RunValues>().Instance;
    engine::Ref<ITweenPlay> _CameraShake;

    void Awake() override;
    void ShakeCamera();
    static void register_type();
};

}  // namespace Injection
