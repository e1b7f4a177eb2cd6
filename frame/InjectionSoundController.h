/*
 * Declares a sound bank that holds one audio source per sound and the methods that trigger them.
 * Methods without an argument mostly start a clip, while those with a bool start it or end it, so
 * their callers must report both moments. The music has its own stop, disable and enable calls,
 * and the last two also change the stored switch that the effects obey. _instance is empty until
 * the first controller has run Awake.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "kit/SoundBank.h"

namespace Injection_Module {

// The app music object: the music of the main menu and the hub, and every sound of the injection hospital.
// Every call is gated by the music key "keysound", effects and stops included.
class SoundController : public kit::SoundBank {
  public:
    // The newest object; each new one takes over.
    inline static engine::Ref<SoundController> _instance;
    // The only source that StopBgMusic, DisableBgMusic and EnableBgMusic act on.
    engine::Ref<engine::AudioSource> _bgMusic;
    // The sources are registered under their member names, and this class never creates or assigns
    // one itself.
    engine::Ref<engine::AudioSource> _BtnButtonTap;
    engine::Ref<engine::AudioSource> _beltPlace;
    engine::Ref<engine::AudioSource> _bloodBottle;
    engine::Ref<engine::AudioSource> _bloodPressure;
    engine::Ref<engine::AudioSource> _checkTemperature;
    engine::Ref<engine::AudioSource> _congratulation;
    engine::Ref<engine::AudioSource> _cottonRub;
    engine::Ref<engine::AudioSource> _heartBeat;
    // The one source whose playing state is checked before it is started.
    engine::Ref<engine::AudioSource> _injectionBottle;
    engine::Ref<engine::AudioSource> _manPain;
    engine::Ref<engine::AudioSource> _oxygenMask;
    engine::Ref<engine::AudioSource> _killingGerm;
    // Played by PlayAntiBacterial, not by PlayDropperSound.
    engine::Ref<engine::AudioSource> _dropper;
    engine::Ref<engine::AudioSource> _laserSound;
    engine::Ref<engine::AudioSource> _alarmSound;
    engine::Ref<engine::AudioSource> _doneEffectSound;
    // Driven by the method BPMeterDown, whose name differs only by the underscore.
    engine::Ref<engine::AudioSource> _BPMeterDown;
    engine::Ref<engine::AudioSource> _BPMeterPop;
    engine::Ref<engine::AudioSource> _LoadingBarFilling;
    engine::Ref<engine::AudioSource> _TempIncrease;
    engine::Ref<engine::AudioSource> _TempAlert;
    engine::Ref<engine::AudioSource> _ThermometerSlide;
    // Played by PlayTakingTablet.
    engine::Ref<engine::AudioSource> _MedEating;
    engine::Ref<engine::AudioSource> _InjFill;
    engine::Ref<engine::AudioSource> _InjDrop;
    // Paused by ScopeMovement, where the other bool-driven sources are stopped.
    engine::Ref<engine::AudioSource> _ScopeMove;
    engine::Ref<engine::AudioSource> _BacteriaAlert;
    engine::Ref<engine::AudioSource> _GlassPlate;
    engine::Ref<engine::AudioSource> _DropperSound;
    engine::Ref<engine::AudioSource> _BeltFix;
    engine::Ref<engine::AudioSource> _handTap;
    engine::Ref<engine::AudioSource> _TesttubeAttached;
    engine::Ref<engine::AudioSource> _TesttubeBag;
    engine::Ref<engine::AudioSource> _PopUp;
    engine::Ref<engine::AudioSource> _Book;
    engine::Ref<engine::AudioSource> _NextBTN;
    engine::Ref<engine::AudioSource> bubble;

    void PlayBgMusic();
    void PlayButtonTapSound();
    void PlayBacteriaAlert();
    void NextButton();
    void PlayHandTap();
    void PlayPopUp();
    void PlayBook();
    void PlayInjDrop();
    void PlayGlassPlate();
    void PlayTestTubeAttached();
    void beltPlaceSound();
    void bloodBottleSound();
    void PlayBeltFix();
    void bloodPressureSound();
    void checkTemperatureSound();
    void PlayTakingTablet();
    void PlayDropperSound();
    void congratulationSound();
    void cottunRubSound();
    void PlayThermometerSlide();
    void manPainSound();
    void oxygenSound();
    void killingGermSound();
    void PlayTestTubeinBag();
    void PlayAntiBacterial();
    void AlarmSound();
    void DoneEffectSound();
    void PlayInjFill();
    void PlayBPMeterPop();
    void PlayTempAlert();
    // true plays, false pauses.
    void ScopeMovement(bool play);
    // true plays, false stops.
    void PlayBubbleSound(bool play);
    // From here through TemperatureIncrease the bool means the same as for PlayBubbleSound.
    void heartBeatSound(bool play);
    void LaserSound(bool play);
    void BPMeterDown(bool play);
    void LoadingBarFilling(bool play);
    void TemperatureIncrease(bool play);
    // Plays only when it is not already playing.
    void injectionBottleSound();
    // Stores nothing, unlike DisableBgMusic, whose off stays in the switch until something sets it
    // on again.
    void StopBgMusic();
    void DisableBgMusic();
    void EnableBgMusic();
    // This pair only stores the effects key, which no method of this class reads.
    void DisableSFXsound();
    void EnableSFXsound();

    // Sets _instance, so code that goes through _instance has to run after this.
    void Awake() override;
    void Start() override;
    void Update() override;

    static void register_type();

  private:
    // Static because the answer depends on a stored key and not on the object, so two controllers
    // alive at once agree.
    static bool soundOn();
};

}  // namespace Injection_Module
