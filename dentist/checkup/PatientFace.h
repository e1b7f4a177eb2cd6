#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "kit/EyeBlinker.h"

namespace dentist {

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

// The eye blink of a patient drawn by a sprite renderer: groups of one or two blinks through the half-closed
// and closed sprites, a pause of one to three seconds between groups. It blinks from its start only.
class SpriteRendererEyeBlink : public kit::EyeBlinker {
  public:
    std::string eyeFullOpenLocation;
    std::string eyeHalfOpenLocation;
    std::string eyeFullClosLocation;
    int animExecution = 0;

    engine::Sequence SpriteBlinkE();

    static void register_type();

  protected:
    void start_blinking() override;
    bool resumes_on_enable() const override { return false; }

  private:
    void show_eyes(const engine::Sprite& sprite);
    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Sprite open_;
    engine::Sprite half_;
    engine::Sprite closed_;
};

// An expression played as a flip-book on the object's own image, forwards and back, for as long as the
// object is on; switched on again it starts from the first frame.
class CharacterExpressionAnim : public engine::Behaviour {
  public:
    std::vector<engine::Sprite> spriteOfExpression;
    engine::Ref<engine::Image> imgOfExpression;

    void OnEnable() override;
    engine::Sequence AnimationE();

    static void register_type();
};

}  // namespace dentist
