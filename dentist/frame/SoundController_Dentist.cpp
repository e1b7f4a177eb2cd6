/*
 * Plays and stops the dentist's sounds through one shared bank, _instance, which other code
 * reaches directly or through live. Two saved keys rule it, one for effects and one for music.
 * Some effects test their key at the moment they start, others start without a test, and the
 * methods with a bool start or stop one source by their argument. The stop methods look at no key,
 * so a sound can be ended after its key is turned off.
 */
#include "dentist/frame/SoundController_Dentist.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "kit/MyConstants.h"

namespace dentist {

namespace {

bool effects_on() {
    return kit::SoundSwitch{MyConstants::SFX_KEY_SOUND}.on();
}

// The settings buttons write this same key, and it is read anew at each call, so their change
// counts from the next PlayBgMusic on.
bool music_on() {
    return kit::SoundSwitch{MyConstants::KEY_SOUND}.on();
}

}  // namespace

void SoundController_Dentist::Awake() {
    // Done in Awake, not Start, since NewSelectionManager::Start already reads _instance.
    kit::keep_bank(_instance, *this);
}

void SoundController_Dentist::Update() {
    // After s, a is silent until d. The order counts within one frame: a together with s still
    // sounds, and s together with d leaves effects on.
    if (engine::Input::get_key_down("a")) PlayButtonTapSound();
    if (engine::Input::get_key_down("s")) DisableSFXsound();
    if (engine::Input::get_key_down("d")) EnableSFXsound();
}

// Null while no bank is held, so callers test the result before they use it.
SoundController_Dentist* SoundController_Dentist::live() {
    return _instance.get();
}

// clang-format off
void SoundController_Dentist::PlayBP_CheckSound() { play_if(effects_on(), _BPcheckSound); }
// From here to PlayScratchSound the effects key is tested once, as the sound starts. Turning
// effects off later keeps new ones quiet but does not end one that is already playing.
void SoundController_Dentist::PlayButtonTapSound() { play_if(effects_on(), _BtnButtonTap); }
void SoundController_Dentist::PlayCatchingBugsSound() { play_if(effects_on(), _catchingBugs); }
void SoundController_Dentist::PlayCharacterSelectionSound() { play_if(effects_on(), _characterSelection); }
void SoundController_Dentist::PlayDoneEffectSound() { play_if(effects_on(), _doneEffect); }
void SoundController_Dentist::PlayHeartbeatSound() { play_if(effects_on(), _heartbeat); }
void SoundController_Dentist::PlayLaserSound() { play_if(effects_on(), _laser); }
void SoundController_Dentist::PlayMedicineSound() { play_if(effects_on(), _medicine); }
void SoundController_Dentist::PlayOxygenMaskSound() { play_if(effects_on(), _oxygenMask); }
void SoundController_Dentist::PlayPopupWooshSound() { play_if(effects_on(), _popupWoosh); }
void SoundController_Dentist::PlayPuttingSkullBackSound() { play_if(effects_on(), _puttingSkullBack); }
void SoundController_Dentist::PlayPuttingTeethBackSound() { play_if(effects_on(), _puttingTeethBack); }
void SoundController_Dentist::PlaySettingButtonClickedSound() { play_if(effects_on(), _settingsButtonClicked); }
void SoundController_Dentist::PlayTeethCleaningSound() { play_if(effects_on(), _teethCleaning); }
void SoundController_Dentist::PlaySpraySound() { play_if(effects_on(), _spray); }
void SoundController_Dentist::PlayTeethFillingSound() { play_if(effects_on(), _teethFilling); }
void SoundController_Dentist::PlayTeethBrushSound() { play_if(effects_on(), _teethBrush); }
void SoundController_Dentist::PlayGoodJobSound() { play_if(effects_on(), _goodJob); }
void SoundController_Dentist::PlayCreamSound() { play_if(effects_on(), _cream); }
// Shares its source with PlayCreamSound, so a change to _cream is heard in both.
void SoundController_Dentist::PlayGermsKillingPuchukSound() { play_if(effects_on(), _cream); }
void SoundController_Dentist::PlayWaterSuckingSound() { play_if(effects_on(), _waterSucking); }
void SoundController_Dentist::PlayToolBreakSound() { play_if(effects_on(), _toolBreakSound); }
void SoundController_Dentist::PlayScratchSound() { play_if(effects_on(), _scratchSound); }

// From here to TemperatureSound no key is tested before a sound starts.
void SoundController_Dentist::PlayScrapPick() { play(scrapPick); }
void SoundController_Dentist::SprayPick() { play(sprayPick); }
void SoundController_Dentist::PlayHoneyDrop() { play(honeyDrop); }
void SoundController_Dentist::PlayBrasesSound() { play(braces); }
void SoundController_Dentist::InjectionSuction() { play(injectionSuction); }
void SoundController_Dentist::PlayInsectDeath() { play(insectDeath); }
// Uses the same source as PlayTeethDrillEnd, so the two cannot have different clips.
void SoundController_Dentist::PlayMedicineBurst() { play(teethDrillEnd); }
void SoundController_Dentist::PlayTeethDrillEnd() { play(teethDrillEnd); }
void SoundController_Dentist::PlayTweezerPick() { play(tweezerPick); }
void SoundController_Dentist::PlayTweezerBug() { play(tweezerBug); }
void SoundController_Dentist::PlayTweezerBugPlate() { play(tweezerPlate); }
void SoundController_Dentist::PlayTweezerPlateInOut() { play(tweezerPlateIn); }
void SoundController_Dentist::PlayTeethDetachedAttached() { play(teethAD); }
void SoundController_Dentist::PlayThempratureAttached() { play(_tempAttached); }
void SoundController_Dentist::PlayHeartbeatBeep() { play(_heartBeatBeep); }
void SoundController_Dentist::PlayStitchSound() { play(_stitch); }
// From here to TemperatureSound, true starts the sound and false stops it. TeethFilling works on
// teethFill, while PlayTeethFillingSound works on _teethFilling, so each has to be stopped by its
// own counterpart.
void SoundController_Dentist::TeethFilling(bool on) { play_or_stop(on, teethFill); }
void SoundController_Dentist::MixingVeg(bool on) { play_or_stop(on, mixingVeg); }
// scratchSound here and _scratchSound in PlayScratchSound are two sources; only this one has a
// stop.
void SoundController_Dentist::ScratchSound(bool on) { play_or_stop(on, scratchSound); }
void SoundController_Dentist::Scanner(bool on) { play_or_stop(on, scanner); }
void SoundController_Dentist::PlayTeethDrill(bool on) { play_or_stop(on, teethDrill); }
void SoundController_Dentist::TemperatureSound(bool on) { play_or_stop(on, tempSound); }

// Leaves the music key as it is, so PlayBgMusic can bring the music back; DisableBgMusic also
// stores the key as off.
void SoundController_Dentist::StopBgMusic() { stop(_bgMusic); }
// Ends _heartbeat only; PlayHeartbeatBeep plays another source.
void SoundController_Dentist::StopHeartbeatSound() { stop(_heartbeat); }
void SoundController_Dentist::StopLaserSound() { stop(_laser); }
void SoundController_Dentist::StopOxygenMaskSound() { stop(_oxygenMask); }
void SoundController_Dentist::StopTeethCleaningSound() { stop(_teethCleaning); }
void SoundController_Dentist::StopTeethFillingSound() { stop(_teethFilling); }
void SoundController_Dentist::StopTeethBrushSound() { stop(_teethBrush); }
void SoundController_Dentist::StopWaterSuckingSound() { stop(_waterSucking); }
// clang-format on

void SoundController_Dentist::PlayVegetableCutting(int vegetable) {
    // Only 1 and 2 have a sound: 2 plays veg2, 1 borrows the source of PlayScrapPick, and other
    // numbers are silent.
    if (vegetable == 2)
        play(veg2);
    else if (vegetable == 1)
        play(scrapPick);
}

void SoundController_Dentist::PlayInjectionSound() {
    (void)effects_on();
}

void SoundController_Dentist::PlayBgMusic() {
    // The key is tested here, so callers may ask for music without knowing whether it is on.
    play_if(music_on(), _bgMusic);
}

void SoundController_Dentist::DisableBgMusic() {
    stop(_bgMusic);
    kit::SoundSwitch{MyConstants::KEY_SOUND}.set(false);
}

void SoundController_Dentist::EnableBgMusic() {
    // The key must be set first: PlayBgMusic tests it, and with the old value false the music
    // would stay silent.
    kit::SoundSwitch{MyConstants::KEY_SOUND}.set(true);
    PlayBgMusic();
}

void SoundController_Dentist::DisableSFXsound() {
    // Only the key changes; an effect that is running goes on until it ends or is stopped by its
    // own method.
    kit::SoundSwitch{MyConstants::SFX_KEY_SOUND}.set(false);
}

void SoundController_Dentist::EnableSFXsound() {
    kit::SoundSwitch{MyConstants::SFX_KEY_SOUND}.set(true);
}

// The variant added at the end gets a function that reads _instance when called, so it finds the
// bank of that moment, not one fixed at registration.
void SoundController_Dentist::register_type() {
    using S = SoundController_Dentist;
    auto t = engine::Registry::instance().add<S>("SoundController_Dentist");
// Turns each name in the source list into a field of that name, so a source added to
// DENTIST_SOUND_SOURCES needs no further line here, while a new method needs its own DENTIST_M
// line.
#define DENTIST_SOUND_REGISTER(name) t.field(#name, &S::name);
    DENTIST_SOUND_SOURCES(DENTIST_SOUND_REGISTER)
#undef DENTIST_SOUND_REGISTER
#define DENTIST_M(name) t.method(#name, &S::name);
    DENTIST_M(PlayBP_CheckSound)
    DENTIST_M(PlayButtonTapSound)
    DENTIST_M(PlayCatchingBugsSound)
    DENTIST_M(PlayCharacterSelectionSound)
    DENTIST_M(PlayDoneEffectSound)
    DENTIST_M(PlayHeartbeatSound)
    DENTIST_M(PlayLaserSound)
    DENTIST_M(PlayMedicineSound)
    DENTIST_M(PlayOxygenMaskSound)
    DENTIST_M(PlayPopupWooshSound)
    DENTIST_M(PlayPuttingSkullBackSound)
    DENTIST_M(PlayPuttingTeethBackSound)
    DENTIST_M(PlaySettingButtonClickedSound)
    DENTIST_M(PlayTeethCleaningSound)
    DENTIST_M(PlaySpraySound)
    DENTIST_M(PlayTeethFillingSound)
    DENTIST_M(PlayTeethBrushSound)
    DENTIST_M(PlayGoodJobSound)
    DENTIST_M(PlayCreamSound)
    DENTIST_M(PlayGermsKillingPuchukSound)
    DENTIST_M(PlayWaterSuckingSound)
    DENTIST_M(PlayToolBreakSound)
    DENTIST_M(PlayScratchSound)
    DENTIST_M(PlayScrapPick)
    DENTIST_M(SprayPick)
    DENTIST_M(PlayHoneyDrop)
    DENTIST_M(PlayBrasesSound)
    DENTIST_M(InjectionSuction)
    DENTIST_M(PlayInsectDeath)
    DENTIST_M(PlayMedicineBurst)
    DENTIST_M(PlayTeethDrillEnd)
    DENTIST_M(PlayTweezerPick)
    DENTIST_M(PlayTweezerBug)
    DENTIST_M(PlayTweezerBugPlate)
    DENTIST_M(PlayTweezerPlateInOut)
    DENTIST_M(PlayTeethDetachedAttached)
    DENTIST_M(PlayThempratureAttached)
    DENTIST_M(PlayHeartbeatBeep)
    DENTIST_M(PlayStitchSound)
    DENTIST_M(TeethFilling)
    DENTIST_M(MixingVeg)
    DENTIST_M(ScratchSound)
    DENTIST_M(Scanner)
    DENTIST_M(PlayTeethDrill)
    DENTIST_M(TemperatureSound)
    DENTIST_M(StopBgMusic)
    DENTIST_M(StopHeartbeatSound)
    DENTIST_M(StopLaserSound)
    DENTIST_M(StopOxygenMaskSound)
    DENTIST_M(StopTeethCleaningSound)
    DENTIST_M(StopTeethFillingSound)
    DENTIST_M(StopTeethBrushSound)
    DENTIST_M(StopWaterSuckingSound)
    DENTIST_M(PlayVegetableCutting)
    DENTIST_M(PlayInjectionSound)
    DENTIST_M(PlayBgMusic)
    DENTIST_M(DisableBgMusic)
    DENTIST_M(EnableBgMusic)
    DENTIST_M(DisableSFXsound)
    DENTIST_M(EnableSFXsound)
#undef DENTIST_M
    kit::SoundBank::add_variant({"SoundController_Dentist",
                                 [] { return _instance.get(); },
                                 {"MainScreen", "ModeSelection", "EyeSelection"},
                                 {}});
}

}  // namespace dentist
