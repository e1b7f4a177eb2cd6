/*
 * Supplies what surrounds the tool walk: panels and scene changes, sounds, the patient's face and
 * a background's scale. UiController, SoundController and CharacterAnimator each publish
 * themselves as Instance in Awake, and the game code reaches the first two that way and the third
 * also through a scene reference. GameManager calls UiController when a level starts and ends;
 * Next and Home then leave the scene through timed sequences. CharacterAnimator takes the patient
 * number from GameManager and plays its emotion sounds through SoundController.
 */
#include "levelgames/injection/LevelUi.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/SetActive.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/injection/InjectionGame.h"
#include "levelgames/injection/ToolFrame.h"

namespace Injection {

namespace {

using kit::set_active;

}  // namespace

// ---- UiController

void UiController::Awake() {
    Instance = engine::Ref<UiController>(this);
}

void UiController::Start() {
    // The banner stays up through the level; next() and home() hide it on the way out.
    levelgames::show_banner();
}

void UiController::LevelStarted() {
    set_active(_LevelStart, false);
}

void UiController::LevelCompleted() {
    start_sequence(level_completed());
}

// The panel appears first and the interstitial is requested half a second later, so the player
// sees the result before an ad can cover it.
engine::Sequence UiController::level_completed() {
    set_active(_LevelComplete, true);
    co_await engine::Wait{0.5f};
    levelgames::show_gated_interstitial();
}

void UiController::Next() {
    // One leaving per visit: a second press would load twice.
    if (leaving_) return;
    // Home tests and sets the same flag, so whichever button is pressed first wins. Nothing here
    // clears it.
    leaving_ = true;
    start_sequence(next());
}

// Counted from the press, the loading panel shows at once, the interstitial is requested after 1 s
// and the scene loads after 3 s. GameManager::Start then picks up the level number that level_end
// stored.
engine::Sequence UiController::next() {
    set_active(_Loading, true);
    levelgames::hide_banner();
    co_await engine::Wait{1};
    levelgames::show_gated_interstitial();
    co_await engine::Wait{2};
    frame::Exit_HeartInjection::LoadStarts();
    engine::load_scene("Injection");
}

void UiController::Home() {
    if (leaving_) return;
    leaving_ = true;
    start_sequence(home());
}

// Slower than next(): the camera gets 1 s to return before the loading panel covers the view, the
// interstitial is requested at 2 s, and the two waits after it add up to 4 s, so the load comes at
// 6 s.
engine::Sequence UiController::home() {
    if (_CamFocus) _CamFocus->ResetCam();
    co_await engine::Wait{1};
    set_active(_Loading, true);
    levelgames::hide_banner();
    co_await engine::Wait{1};
    levelgames::show_gated_interstitial();
    co_await engine::Wait{2};
    co_await engine::Wait{2};
    frame::Exit_HeartInjection::LoadStarts();
    engine::load_scene("ModeSelection");
}

void UiController::register_type() {
    engine::Registry::instance()
        .add<UiController>("Injection.UiController")
        .field("_LevelStart", &UiController::_LevelStart)
        .field("_LevelComplete", &UiController::_LevelComplete)
        .field("_Loading", &UiController::_Loading)
        .field("_Home", &UiController::_Home)
        .field("_CamFocus", &UiController::_CamFocus)
        .method("LevelStarted", &UiController::LevelStarted)
        .method("LevelCompleted", &UiController::LevelCompleted)
        .method("Next", &UiController::Next)
        .method("Home", &UiController::Home);
}

// ---- SoundController

void SoundController::Awake() {
    Instance = engine::Ref<SoundController>(this);
}

void SoundController::BackGroundMusicPlay(bool play) {
    // A scene without a music source stays silent, for both play and stop.
    if (!_BackGround_audioSource) return;
    if (play)
        _BackGround_audioSource->play();
    else
        _BackGround_audioSource->stop();
}

// All the Play...Sound methods end here, each with its own source. An unset source or clip is
// skipped, so callers can pass a clip from the bank without checking it first.
void SoundController::play(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip) {
    if (source && clip) source->play_one_shot(clip);
}

void SoundController::register_type() {
    using S = SoundController;
    engine::Registry::instance()
        .add<S>("Injection.SoundController")
        .field("_BackGround_audioSource", &S::_BackGround_audioSource)
        .field("_Emotion_audioSource", &S::_Emotion_audioSource)
        .field("_Tool_audioSource", &S::_Tool_audioSource)
        .field("_ToolEffect_audioSource", &S::_ToolEffect_audioSource)
        .field("_Effects_audioSource", &S::_Effects_audioSource)
        .field("Emotion_Normal", &S::Emotion_Normal)
        .field("Emotion_Smile", &S::Emotion_Smile)
        .field("Emotion_Thinking", &S::Emotion_Thinking)
        .field("Emotion_Irritated", &S::Emotion_Irritated)
        .field("Emotion_Crying", &S::Emotion_Crying)
        .field("Emotion_CryAndHurt", &S::Emotion_CryAndHurt)
        .field("Bp_Attached", &S::Bp_Attached)
        .field("Rubbing", &S::Rubbing)
        .field("_BpPress", &S::_BpPress)
        .field("Alert", &S::Alert)
        .field("win", &S::win)
        .method("BackGroundMusicPlay", &S::BackGroundMusicPlay);
}

// ---- CharacterAnimator

void CharacterAnimator::Awake() {
    Instance = engine::Ref<CharacterAnimator>(this);
}

// GameManager calls this after it has chosen the patient. Without a manager the number already
// held is used.
void CharacterAnimator::SetCharacter() {
    engine::Ref<GameManager> gm = GameManager::Instance;
    if (gm) _CharacterNumber = gm->_CurrentCharacterNumber;
    if (_CharacterNumber < 0 || _CharacterNumber >= static_cast<int>(_Character.size()) ||
        !_Character[_CharacterNumber]) {
        engine::log_error("Injection.CharacterAnimator: no patient " + std::to_string(_CharacterNumber));
        // _Animator is left as it was. If it is unset, the face methods skip their triggers,
        // though AnimateCharacter still plays its sound.
        return;
    }
    _Character[_CharacterNumber]->set_active(true);
    _Animator = _Character[_CharacterNumber]->get_component<engine::Animator>();
    // The sprite is optional: with a shorter _Vain list the renderer keeps the sprite it has.
    if (_VainRender && _CharacterNumber < static_cast<int>(_Vain.size()))
        _VainRender->sprite = _Vain[_CharacterNumber];
}

std::string CharacterAnimator::state() const {
    return _Animator ? _Animator->current_state_name() : std::string();
}

// The trigger is set only when another state is showing, so repeated calls don't queue needless
// changes. Unlike AnimateCharacter, this plays no sound.
void CharacterAnimator::CharacterNormal() {
    if (_Animator && state() != Normal) _Animator->set_trigger(Normal);
}

// The sound plays on every call, even when the face is already showing; only the trigger depends
// on the state. One string serves as both trigger and state name, so the animator has to use the
// same name for both.
void CharacterAnimator::AnimateCharacter(std::string name) {
    play_emotion(name);
    if (_Animator && state() != name) _Animator->set_trigger(name);
}

void CharacterAnimator::play_emotion(const std::string& name) {
    engine::Ref<SoundController> bank = SoundController::Instance;
    if (!bank) return;
    // Names are compared with the fields, which scene data can change, not with fixed words. If
    // Smile were set to "Grin", then "Grin" would play Emotion_Smile and "Smile" would match
    // nothing. An unmatched name gives null and no sound, and if two fields held the same name the
    // earlier one in this chain would win.
    const engine::AudioClip* clip = name == Normal       ? &bank->Emotion_Normal
                                    : name == Smile      ? &bank->Emotion_Smile
                                    : name == Thinking   ? &bank->Emotion_Thinking
                                    : name == Irritated  ? &bank->Emotion_Irritated
                                    : name == Crying     ? &bank->Emotion_Crying
                                    : name == CryAndHurt ? &bank->Emotion_CryAndHurt
                                                         : nullptr;
    if (clip) bank->PlayEmotionSound(*clip);
}

void CharacterAnimator::register_type() {
    using C = CharacterAnimator;
    engine::Registry::instance()
        .add<C>("Injection.CharacterAnimator")
        .field("_Character", &C::_Character)
        .field("_VainRender", &C::_VainRender)
        .field("_Vain", &C::_Vain)
        .field("Normal", &C::Normal)
        .field("Smile", &C::Smile)
        .field("Thinking", &C::Thinking)
        .field("Irritated", &C::Irritated)
        .field("Crying", &C::Crying)
        .field("CryAndHurt", &C::CryAndHurt)
        .method("SetCharacter", &C::SetCharacter)
        .method("CharacterNormal", &C::CharacterNormal)
        .method("AnimateCharacter", &C::AnimateCharacter);
}

// ---- BgScaleToScreenSize

void BgScaleToScreenSize::fit() {
    // Sets the local scale to 1 on every axis, so the sprite appears at its own size within its
    // parent; the screen's size plays no part. Objects without a SpriteRenderer keep their scale.
    if (get_component<engine::SpriteRenderer>()) transform().set_local_scale({1, 1, 1});
}

void BgScaleToScreenSize::Start() {
    fit();
}

void BgScaleToScreenSize::Update() {
    // Reacts to the press, not to the key being held, so one press fits once.
    if (engine::Input::get_key_down(engine::Key::R)) fit();
}

void BgScaleToScreenSize::register_type() {
    engine::Registry::instance().add<BgScaleToScreenSize>("Injection.BgScaleToScreenSize");
}

}  // namespace Injection
