#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "kit/RunState.h"
#include "kit/SoundBank.h"

namespace dentist {

// Every source of the bank, one per sound; the clips, volumes and loops are scene data.
// clang-format off
#define DENTIST_SOUND_SOURCES(X)                                                                              \
    X(_bgMusic) X(_BPcheckSound) X(_BtnButtonTap) X(_catchingBugs) X(_characterSelection) X(_doneEffect)     \
    X(_heartbeat) X(_laser) X(_medicine) X(_oxygenMask) X(_popupWoosh) X(_puttingSkullBack)                 \
    X(_puttingTeethBack) X(_settingsButtonClicked) X(_teethCleaning) X(_spray) X(_teethFilling)             \
    X(_teethBrush) X(_goodJob) X(_cream) X(_waterSucking) X(_toolBreakSound) X(_scratchSound)              \
    X(_tempAttached) X(tempSound) X(_heartBeatBeep) X(_stitch) X(scanner) X(tweezerPick) X(tweezerPlate)   \
    X(tweezerPlateIn) X(tweezerBug) X(honeyDrop) X(mixingVeg) X(teethAD) X(veg2) X(scrapPick)             \
    X(teethDrill) X(teethDrillEnd) X(scratchSound) X(teethFill) X(insectDeath) X(injectionSuction)        \
    X(sprayPick) X(braces)
// clang-format on

// The dentist hospital's sound bank. The first bank that wakes serves the whole run; a later copy goes, and
// switches the kept one back on first if the hub had switched it off. Effects follow "SfxKeySound", the
// music "keysound"; the ungated sounds play whatever the keys say. A source the scene left unset is skipped.
class SoundController_Dentist : public kit::SoundBank {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<SoundController_Dentist> _instance;
    };
    inline static engine::Ref<SoundController_Dentist>& _instance = kit::RunState::of<RunValues>()._instance;

#define DENTIST_SOUND_FIELD(name) engine::Ref<engine::AudioSource> name;
    DENTIST_SOUND_SOURCES(DENTIST_SOUND_FIELD)
#undef DENTIST_SOUND_FIELD

    void Awake() override;
    void Update() override;

    // Effects, behind the effects key.
    void PlayBP_CheckSound();
    void PlayButtonTapSound();
    void PlayCatchingBugsSound();
    void PlayCharacterSelectionSound();
    void PlayDoneEffectSound();
    void PlayHeartbeatSound();
    void PlayLaserSound();
    void PlayMedicineSound();
    void PlayOxygenMaskSound();
    void PlayPopupWooshSound();
    void PlayPuttingSkullBackSound();
    void PlayPuttingTeethBackSound();
    void PlaySettingButtonClickedSound();
    void PlayTeethCleaningSound();
    void PlaySpraySound();
    void PlayTeethFillingSound();
    void PlayTeethBrushSound();
    void PlayGoodJobSound();
    void PlayCreamSound();
    void PlayGermsKillingPuchukSound();
    void PlayWaterSuckingSound();
    void PlayToolBreakSound();
    void PlayScratchSound();

    // Whatever the keys say.
    void PlayScrapPick();
    void SprayPick();
    void PlayHoneyDrop();
    void PlayBrasesSound();
    void InjectionSuction();
    void PlayInsectDeath();
    void PlayMedicineBurst();
    void PlayTeethDrillEnd();
    void PlayTweezerPick();
    void PlayTweezerBug();
    void PlayTweezerBugPlate();
    void PlayTweezerPlateInOut();
    void PlayTeethDetachedAttached();
    void PlayThempratureAttached();
    void PlayHeartbeatBeep();
    void PlayStitchSound();
    void TeethFilling(bool on);
    void MixingVeg(bool on);
    void ScratchSound(bool on);
    void Scanner(bool on);
    void PlayTeethDrill(bool on);
    void TemperatureSound(bool on);

    void StopBgMusic();
    void StopHeartbeatSound();
    void StopLaserSound();
    void StopOxygenMaskSound();
    void StopTeethCleaningSound();
    void StopTeethFillingSound();
    void StopTeethBrushSound();
    void StopWaterSuckingSound();

    // 2: the second cutting sound, 1: the scrape pick, anything else: nothing.
    void PlayVegetableCutting(int vegetable);
    // Reads the effects key and plays nothing.
    void PlayInjectionSound();
    void PlayBgMusic();
    void DisableBgMusic();
    void EnableBgMusic();
    void DisableSFXsound();
    void EnableSFXsound();

    // The live bank, or none: callers skip the sound without one.
    static SoundController_Dentist* live();

    static void register_type();
};

}  // namespace dentist
