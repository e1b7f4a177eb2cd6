/*
 * Gives the heart games one object to ask for music and sound effects by method name. HB_Artery
 * and HB_Manager look it up in Awake, and the artery, laser and dropper code then calls it without
 * testing any setting first. That works because the effect starts, ClickBP aside, are gated on
 * this side by one of two keys, while the effect stops that close the list run whatever the keys
 * say. The reference to the live bank sits in the run's state, not in a plain static of the class.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "kit/RunState.h"
#include "kit/SoundBank.h"

namespace heart {

// The heart family's sound bank: one persistent object with the heart music and one source per sound. The
// check-up and angioplasty sounds follow the music key "keysound", every other effect "SfxKeySound".
class SoundController : public kit::SoundBank {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        // The static _sc below is a C++ reference bound to this field, so assigning to it writes
        // here and cannot rebind it.
        engine::Ref<SoundController> _sc;
    };
    // The one live bank: the first created in the run.
    inline static engine::Ref<SoundController>& _sc = kit::RunState::of<RunValues>()._sc;
    // The two music tracks are separate sources, each with its own play and stop pair, so stopping
    // one by its method is not a request to stop the other.
    engine::Ref<engine::AudioSource> _bgMusic;
    engine::Ref<engine::AudioSource> _MainMenuBG;
    // From here to _stethoscopeFix the fields stand in the same order as the "keysound" methods
    // below, which helps to pair names that differ, such as _sugerRead and PlaySugerReding.
    engine::Ref<engine::AudioSource> _tempIncrease;
    engine::Ref<engine::AudioSource> _lvl2Injection;
    engine::Ref<engine::AudioSource> _lvl1PipeIn;
    engine::Ref<engine::AudioSource> _lvl1Pop;
    engine::Ref<engine::AudioSource> _sugerCheck;
    engine::Ref<engine::AudioSource> _clockTick;
    engine::Ref<engine::AudioSource> _balloonBlow;
    engine::Ref<engine::AudioSource> _tempAlert;
    engine::Ref<engine::AudioSource> _balloonRel;
    engine::Ref<engine::AudioSource> _clockFinish;
    engine::Ref<engine::AudioSource> _lvl1Injection;
    engine::Ref<engine::AudioSource> _lvl1PipeOut;
    engine::Ref<engine::AudioSource> _sugerRead;
    engine::Ref<engine::AudioSource> _eatingCap;
    engine::Ref<engine::AudioSource> _tempSound;
    engine::Ref<engine::AudioSource> _bpMax;
    engine::Ref<engine::AudioSource> _stethoscopeFix;
    engine::Ref<engine::AudioSource> bpClick;
    // From here to _tweezerPick the order again matches the methods, this time the "SfxKeySound"
    // group; a new sound is easiest to follow when added at the same place in both lists.
    engine::Ref<engine::AudioSource> _settingsButtonClicked;
    engine::Ref<engine::AudioSource> _BtnButtonTap;
    engine::Ref<engine::AudioSource> _playTap;
    engine::Ref<engine::AudioSource> _particlesEffect;
    engine::Ref<engine::AudioSource> _bandageSound;
    engine::Ref<engine::AudioSource> _heartbeat;
    engine::Ref<engine::AudioSource> _characterSelection;
    engine::Ref<engine::AudioSource> _cottonBudRubbingSound;
    engine::Ref<engine::AudioSource> _medicine;
    engine::Ref<engine::AudioSource> _oxygenMask;
    engine::Ref<engine::AudioSource> _popupWoosh;
    engine::Ref<engine::AudioSource> _goodJob;
    engine::Ref<engine::AudioSource> _finalDoneButton;
    engine::Ref<engine::AudioSource> _scissorCutting;
    engine::Ref<engine::AudioSource> _injectionInsertSound;
    engine::Ref<engine::AudioSource> _pyodine;
    engine::Ref<engine::AudioSource> _stitchesSound;
    engine::Ref<engine::AudioSource> _weldoneButtonTap;
    engine::Ref<engine::AudioSource> _toolbeginSound;
    engine::Ref<engine::AudioSource> _screwTight;
    engine::Ref<engine::AudioSource> _collisionSound;
    engine::Ref<engine::AudioSource> _jhilriwhoosh;
    engine::Ref<engine::AudioSource> _plierCut;
    engine::Ref<engine::AudioSource> _metalCollision;
    engine::Ref<engine::AudioSource> _laser;
    engine::Ref<engine::AudioSource> _skinremove;
    engine::Ref<engine::AudioSource> _toolFound;
    engine::Ref<engine::AudioSource> _popupDown;
    engine::Ref<engine::AudioSource> _alarmSound;
    engine::Ref<engine::AudioSource> _ambulancemoving;
    engine::Ref<engine::AudioSource> _accident;
    engine::Ref<engine::AudioSource> _ambSiren;
    engine::Ref<engine::AudioSource> _spray;
    engine::Ref<engine::AudioSource> _tweezerPick;
    // Played directly by the check-up tools, with no key check.
    engine::Ref<engine::AudioSource> BreathWhenOxygen;
    engine::Ref<engine::AudioSource> GruntOnHeartCheck;
    engine::Ref<engine::AudioSource> Bp_Check_Emotions;
    engine::Ref<engine::AudioSource> onBpCheckWrong;

    void PlayBgMusic();
    void StopBgMusic();
    void PlayMainMenuMusic();
    void StopMainMenuMusic();
    void DisableBgMusic();
    void EnableSFXsound();
    void DisableSFXsound();

    // Gated by "keysound"; a bool `play` starts (true) or stops (false), and the gate covers both.
    void PlayTempIncrease(bool play);
    void PlayNeedleInLvl2();
    void PlayLvl1PipeIn();
    void PlayLvl1Pop();
    void PlaySugerCheck();
    // A false call reaches the source only while the key is on, so a stop made this way depends on
    // the setting, unlike the Stop methods at the end.
    void PlayClockTickTick(bool play);
    void BlowBalloon();
    void PlayTempAlert();
    void ReleaseBalloon();
    void PlayClockFinish();
    void PlayLVL1Injection();
    void PlayLvl1PipeOut();
    void PlaySugerReding(bool play);
    void PlayEatingCapsule();
    void PlayTempSound();
    void PlayBPMax();
    void PlayStethoscopeFix();
    // Always.
    void ClickBP();
    // Gated by "SfxKeySound".
    void PlaySettingButtonClickedSound();
    void PlayButtonTapSound();
    // Not a short form of PlayButtonTapSound: by position this one pairs with _playTap and the
    // other with _BtnButtonTap.
    void PlayButtonTap();
    // Plays a sound like its neighbours, though its name lacks the Play prefix. The laser calls it
    // for each burnt spot, the dropper when it starts back to the tray.
    void particlesEffect();
    void PlayBandageSound();
    void PlayHeartBeat();
    void PlayCharacterSelectionSound();
    void PlayCottonBudrubbingSound();
    void PlayMedicineSound();
    void PlayOxygenMaskSound();
    // HB_Artery uses this one sound for both directions, when the zoom popup comes in and when it
    // leaves.
    void PlayPopupWooshSound();
    void PlayGoodJobSound();
    void PlayFinalDoneButtonSound();
    void PlayScissorCuttingSound();
    void PlayInjectionInsertSound();
    void PlayPyodineSound();
    void PlayStitchesSound();
    void PlayWeldoneButtonTapSound();
    void PlayToolBeginSound();
    void PlayScrewTightSound();
    void PlayCollisionSound();
    void PlayJhilriSound();
    void PlayPlierCutSound();
    void PlayMetalSound();
    // HB_Laser calls this on each trigger-stay callback while it touches a spot, not once per
    // contact, so the method has to bear being called again while the sound is running.
    void PlayLaserSound();
    void PlaySkinRemoveSound();
    void PlayToolFound();
    void PlayPopupDown();
    void PlayAlarm();
    void PlayAmbulane();
    void PlayAccident();
    void PlayAmbSiren();
    void PlaySpray();
    void PlayTweezerPick();
    // Always.
    void StopOxygenMaskSound();
    void StopScissorCuttingSound();
    // Needs no key, so a laser sound already running can still be silenced after effects are
    // switched off. HB_Laser calls it when a spot is burnt and when the laser leaves one.
    void StopLaserSound();
    void StopAmbulance();

    void Awake() override;
    void OnEnable() override;
    void OnApplicationQuit() override;

    static void register_type();

  private:
    // Private, so code outside the bank goes through the gated methods; static, so the answer
    // cannot depend on a particular instance.
    static bool music_on();
    static bool effects_on();
};

}  // namespace heart
