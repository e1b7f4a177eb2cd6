#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenScale.h"

// The check-up patient's head rocks gently while no tool is in the hand.
class FaceRotation : public engine::Behaviour {
  public:
    void Start() override;
    // Each call starts another rocking loop; a stop ends them all.
    void StartFaceAnim();
    void StopFaceAnim();
    engine::Sequence FaceRotationE();

    static void register_type();
};

// The check-up patient's expressions: one object each. The simple face is not among those cleared, so it
// stays on under a later expression.
class SetExpression : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> happyGO;
    engine::Ref<engine::GameObject> normalGO;
    engine::Ref<engine::GameObject> painGO;
    engine::Ref<engine::GameObject> simpleGO;
    engine::Ref<engine::GameObject> painExtreme;
    // Shakes the patient in extreme pain.
    engine::Ref<engine::TweenScale> _tweenBase;
    engine::Ref<FaceRotation> _faceRotation;

    void Update() override;

    void Happy();
    void Normal();
    void Simple();
    // Turns to happy 4 s later, whatever comes in between.
    void Pain();
    void PainExtreme();
    void DisableAll();
    void StartFace();
    void StopFace();

    static void register_type();
};
