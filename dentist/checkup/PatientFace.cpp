/*
 * The patient's face is animated here: a rocking head, expressions switched by object, blinking
 * eyes and an expression played frame by frame. SetExpression is what the tools call: an
 * expression first clears the others through DisableAll and then shows its own object, while
 * StartFace and StopFace pass on to FaceRotation. The blinking and the frame animation run apart
 * from it, as endless sequences with their own timing.
 */
#include "dentist/checkup/PatientFace.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/tween/iTween.h"
#include "kit/SetActive.h"

namespace dentist {

namespace {

// The angle is an absolute local one, not a step, so an interrupted rocking can always be brought
// back to 0.
void rotate_local_z(engine::GameObject& go, float z, float time) {
    engine::iTween::rotate_to(go, {{"rotation", engine::Vector3{0, 0, z}},
                                   {"time", time},
                                   {"easetype", engine::EaseType::Linear},
                                   {"islocal", true}});
}

using kit::set_active;

}  // namespace

void FaceRotation::Start() {
    StartFaceAnim();
}

void FaceRotation::StartFaceAnim() {
    start_sequence("FaceRotationE");
}

void FaceRotation::StopFaceAnim() {
    engine::log_info("STOP");
    // The loop is stopped before the head turns back to 0; otherwise its next step would pull the
    // head away again.
    stop_sequence("FaceRotationE");
    rotate_local_z(game_object(), 0, 0.5f);
}

engine::Sequence FaceRotation::FaceRotationE() {
    for (;;) {
        // The speed stays at 10 degrees a second: 10 degrees in 1 s, 20 degrees across in 2 s,
        // then 10 back in 1 s. Each wait matches its tween, so no turn cuts off the one before.
        rotate_local_z(game_object(), 10, 1);
        co_await engine::Wait{1};
        rotate_local_z(game_object(), -10, 2);
        co_await engine::Wait{2};
        rotate_local_z(game_object(), 0, 1);
        // The pause of 1 to 3 s starts together with the 1 s turn back, so the head rests for 0 to
        // 2 s before the next round.
        co_await engine::Wait{static_cast<float>(engine::Random::range(1, 4))};
    }
}

void FaceRotation::register_type() {
    engine::Registry::instance()
        .add<FaceRotation>("FaceRotation")
        .method("StartFaceAnim", &FaceRotation::StartFaceAnim)
        .method("StopFaceAnim", &FaceRotation::StopFaceAnim)
        .sequence("FaceRotationE", &FaceRotation::FaceRotationE);
}

void SetExpression::Update() {
    // Keyboard shortcuts for four of the expressions; extreme pain has none.
    if (engine::Input::get_key_down("q")) Happy();
    if (engine::Input::get_key_down("w")) Normal();
    if (engine::Input::get_key_down("e")) Pain();
    if (engine::Input::get_key_down("r")) Simple();
}

void SetExpression::DisableAll() {
    // The shaking belongs to extreme pain, so it stops with any change of expression.
    if (_tweenBase) _tweenBase->set_enabled(false);
    set_active(happyGO, false);
    set_active(normalGO, false);
    set_active(painGO, false);
    set_active(painExtreme, false);
}

void SetExpression::Happy() {
    DisableAll();
    set_active(happyGO, true);
}

void SetExpression::Normal() {
    DisableAll();
    set_active(normalGO, true);
}

void SetExpression::Simple() {
    DisableAll();
    set_active(simpleGO, true);
}

void SetExpression::Pain() {
    DisableAll();
    set_active(painGO, true);
    // The call is made by name, so the text must match the registered method. If Simple follows 2
    // s after Pain, the face still turns happy 2 s later.
    invoke("Happy", 4);
}

void SetExpression::PainExtreme() {
    DisableAll();
    set_active(painExtreme, true);
    // Has to come after DisableAll, which switches this tween off.
    if (_tweenBase) _tweenBase->set_enabled(true);
}

void SetExpression::StartFace() {
    if (_faceRotation) _faceRotation->StartFaceAnim();
}

void SetExpression::StopFace() {
    if (_faceRotation) _faceRotation->StopFaceAnim();
}

void SetExpression::register_type() {
    using S = SetExpression;
    engine::Registry::instance()
        .add<S>("SetExpression")
        .field("happyGO", &S::happyGO)
        .field("normalGO", &S::normalGO)
        .field("painGO", &S::painGO)
        .field("simpleGO", &S::simpleGO)
        .field("painExtreme", &S::painExtreme)
        .field("_tweenBase", &S::_tweenBase)
        .field("_faceRotation", &S::_faceRotation)
        .method("Happy", &S::Happy)
        .method("Normal", &S::Normal)
        .method("Simple", &S::Simple)
        .method("Pain", &S::Pain)
        .method("PainExtreme", &S::PainExtreme)
        .method("DisableAll", &S::DisableAll)
        .method("StartFace", &S::StartFace)
        .method("StopFace", &S::StopFace);
}

void SpriteRendererEyeBlink::start_blinking() {
    // The renderer and the three eye sprites are fetched before the sequence starts, so the
    // blinking only swaps ready sprites.
    renderer_ = get_component<engine::SpriteRenderer>();
    open_ = engine::Sprite::placeholder(eyeFullOpenLocation);
    half_ = engine::Sprite::placeholder(eyeHalfOpenLocation);
    closed_ = engine::Sprite::placeholder(eyeFullClosLocation);
    start_sequence("SpriteBlinkE");
}

void SpriteRendererEyeBlink::show_eyes(const engine::Sprite& sprite) {
    if (renderer_) renderer_->sprite = sprite;
}

engine::Sequence SpriteRendererEyeBlink::SpriteBlinkE() {
    co_await engine::Wait{2};
    for (;;) {
        // The upper bounds are excluded: a pause of 1 to 3 s, and one or two blinks in a row.
        ran = engine::Random::range(1, 4);
        animExecution = engine::Random::range(1, 3);
        show_eyes(open_);
        // One blink takes 0.1 + 0.05 + 0.1 + 0.05 = 0.3 s and ends with open eyes, so the pause
        // after it is spent with the eyes open.
        for (int i = 0; i < animExecution; ++i) {
            co_await engine::Wait{0.1f};
            show_eyes(half_);
            co_await engine::Wait{0.05f};
            show_eyes(closed_);
            co_await engine::Wait{0.1f};
            show_eyes(half_);
            co_await engine::Wait{0.05f};
            show_eyes(open_);
        }
        co_await engine::Wait{static_cast<float>(ran)};
    }
}

void SpriteRendererEyeBlink::register_type() {
    using T = SpriteRendererEyeBlink;
    engine::Registry::instance()
        .add<T>("SpriteRendererEyeBlink")
        .base<kit::EyeBlinker>()
        .field("eyeFullOpenLocation", &T::eyeFullOpenLocation)
        .field("eyeHalfOpenLocation", &T::eyeHalfOpenLocation)
        .field("eyeFullClosLocation", &T::eyeFullClosLocation)
        .sequence("SpriteBlinkE", &T::SpriteBlinkE);
}

// Started on enabling rather than once in Start, so the animation begins when its object is
// switched on.
void CharacterExpressionAnim::OnEnable() {
    imgOfExpression = get_component<engine::Image>();
    start_sequence("AnimationE");
}

engine::Sequence CharacterExpressionAnim::AnimationE() {
    for (;;) {
        // The frames run forwards, hold for 1 s, run backwards and rest for 2 s; five frames make
        // a cycle of 0.25 + 1 + 0.25 + 2 = 3.5 s. The list must not change size meanwhile, because
        // its iterators stay in use across the waits. With an empty list the two long waits still
        // keep the loop from spinning.
        for (const engine::Sprite& frame : spriteOfExpression) {
            if (imgOfExpression) imgOfExpression->sprite = frame;
            co_await engine::Wait{0.05f};
        }
        co_await engine::Wait{1};
        for (auto frame = spriteOfExpression.rbegin(); frame != spriteOfExpression.rend(); ++frame) {
            if (imgOfExpression) imgOfExpression->sprite = *frame;
            co_await engine::Wait{0.05f};
        }
        co_await engine::Wait{2};
    }
}

void CharacterExpressionAnim::register_type() {
    using T = CharacterExpressionAnim;
    engine::Registry::instance()
        .add<T>("CharacterExpressionAnim")
        .field("spriteOfExpression", &T::spriteOfExpression)
        .sequence("AnimationE", &T::AnimationE);
}

}  // namespace dentist
