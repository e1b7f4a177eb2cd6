#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "kit/RunState.h"
#include "kit/SoundBank.h"

namespace eye {

// The eye hospital's sound bank: the first bank created is kept for the run, later copies remove themselves.
// Music plays only with "keysound" on, effects only with "SfxKeySound" on; stopping always stops.
class SoundController_Eye : public kit::SoundBank {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<SoundController_Eye> instance;
    };
    inline static engine::Ref<SoundController_Eye>& instance = kit::RunState::of<RunValues>().instance;

    engine::Ref<engine::AudioSource> _splashBackgroundMusicSound;
    engine::Ref<engine::AudioSource> _gameplayMusicSound;
    engine::Ref<engine::AudioSource> _blood_PressureSound;
    engine::Ref<engine::AudioSource> _doneEffectSound;
    engine::Ref<engine::AudioSource> _goodJobWithChimeAndApplauseSound;
    engine::Ref<engine::AudioSource> _tweezerSound;
    engine::Ref<engine::AudioSource> _heartbeatSound;
    engine::Ref<engine::AudioSource> _joystickDetectSound;
    engine::Ref<engine::AudioSource> _laserSound;
    engine::Ref<engine::AudioSource> _lenseAttachSound;
    engine::Ref<engine::AudioSource> _mom_Feet_TicklingSound;
    engine::Ref<engine::AudioSource> _nuhuhSound;
    engine::Ref<engine::AudioSource> _ouch_FemaleSound;
    engine::Ref<engine::AudioSource> _ouch_MaleSound;
    engine::Ref<engine::AudioSource> _popoutSound;
    engine::Ref<engine::AudioSource> _popupSound;
    engine::Ref<engine::AudioSource> _showerSound;
    engine::Ref<engine::AudioSource> _tissueWipingSound;
    engine::Ref<engine::AudioSource> _weldoneSound;
    engine::Ref<engine::AudioSource> _wire_SnapSound;

    void Awake() override;
    // Development keys: S switches the effects off, D on.
    void Update() override;

    void PLAY_SplashBackgroundMusicSound();
    void STOP_SplashBackgroundMusicSound();
    void PLAY_GamePlayMusicSound();
    void STOP_GamePlayMusicSound();
    void PLAY_BloodPressureSound();
    void PLAY_HeartbeatsSound();
    void PLAY_PopoutSound();
    void PLAY_WeldoneSound();
    void PLAY_GoodJobWithChimeAndApplaudSound();
    void PLAY_PopupSound();
    void PLAY_DoneEffectSound();
    void PLAY_JoystickDetectSound();
    void PLAY_TweezerSound();
    void PLAY_LaserSound();
    void STOP_LaserSound();
    void PLAY_ShowerSound();
    void STOP_ShowerSound();
    void PLAY_TissueWipingSound();
    void PLAY_LensAttachSound();
    void PLAY_WireSnapSound();
    void PLAY_MomFeetTicklingSound();
    void PLAY_NuhuhSound();
    void PLAY_OuchFemaleSound();
    void PLAY_OuchMaleSound();

    void DisableSFXsound();
    void EnableSFXsound();
    void DisableBgMusic();
    void EnableBgMusic();

    static bool music_on();
    static bool effects_on();

    static void register_type();
};

// A call on the scene's bank that is skipped when there is none: a level without its bank stays playable.
template <class Fn>
void sound(const engine::Ref<SoundController_Eye>& bank, Fn&& play) {
    if (bank) (bank.get()->*play)();
}

}  // namespace eye
