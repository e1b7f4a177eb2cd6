#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/RunState.h"

namespace Injection {

class CamFocus2D;

// The injection level's panels: the start panel, the level-complete panel with Next and Home, the loading
// panel and the ads around them.
class UiController : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<UiController> Instance;
    };
    inline static engine::Ref<UiController>& Instance = kit::RunState::of<RunValues>().Instance;
    engine::Ref<engine::GameObject> _LevelStart;
    engine::Ref<engine::GameObject> _LevelComplete;
    engine::Ref<engine::GameObject> _Loading;
    engine::Ref<engine::GameObject> _Home;
    engine::Ref<CamFocus2D> _CamFocus;

    void Awake() override;
    void Start() override;
    void LevelStarted();
    void LevelCompleted();
    void Next();
    void Home();
    static void register_type();

  private:
    engine::Sequence level_completed();
    engine::Sequence next();
    engine::Sequence home();
    bool leaving_ = false;
};

// The scene's sound bank. It checks no sound setting: it always plays.
class SoundController : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<SoundController> Instance;
    };
    inline static engine::Ref<SoundController>& Instance = kit::RunState::of<RunValues>().Instance;
    engine::Ref<engine::AudioSource> _BackGround_audioSource;
    engine::Ref<engine::AudioSource> _Emotion_audioSource;
    engine::Ref<engine::AudioSource> _Tool_audioSource;
    engine::Ref<engine::AudioSource> _ToolEffect_audioSource;
    engine::Ref<engine::AudioSource> _Effects_audioSource;
    engine::AudioClip Emotion_Normal, Emotion_Smile, Emotion_Thinking, Emotion_Irritated, Emotion_Crying,
        Emotion_CryAndHurt;
    engine::AudioClip Bp_Attached, Rubbing, _BpPress, Alert, win;

    void Awake() override;
    void BackGroundMusicPlay(bool play);
    void PlayEmotionSound(const engine::AudioClip& clip) { play(_Emotion_audioSource, clip); }
    void PlayToolSound(const engine::AudioClip& clip) { play(_Tool_audioSource, clip); }
    void PlayToolEffectsSound(const engine::AudioClip& clip) { play(_ToolEffect_audioSource, clip); }
    void PlayEffectsSound(const engine::AudioClip& clip) { play(_Effects_audioSource, clip); }
    static void register_type();

  private:
    static void play(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip);
};

// The patient's face: one of six animator states, each with its emotion sound.
class CharacterAnimator : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<CharacterAnimator> Instance;
    };
    inline static engine::Ref<CharacterAnimator>& Instance = kit::RunState::of<RunValues>().Instance;
    int _CharacterNumber = 0;
    engine::Ref<engine::Animator> _Animator;
    std::vector<engine::Ref<engine::GameObject>> _Character;
    engine::Ref<engine::SpriteRenderer> _VainRender;
    std::vector<engine::Sprite> _Vain;
    std::string Normal = "Normal", Smile = "Smile", Thinking = "Thinking", Irritated = "Irritated",
                Crying = "Crying", CryAndHurt = "CryAndHurt";

    void Awake() override;
    void SetCharacter();
    void CharacterNormal();
    void AnimateCharacter(std::string state);
    // The face now shown ("" without an animator).
    std::string state() const;
    static void register_type();

  private:
    void play_emotion(const std::string& state);
};

// Gives a sprite background its own size at the start, and again on the R key.
class BgScaleToScreenSize : public engine::Behaviour {
  public:
    void Start() override;
    void Update() override;
    static void register_type();

  private:
    void fit();
};

}  // namespace Injection
