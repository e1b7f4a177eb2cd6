/*
 * Plays the heart scenes' music and sounds, one method for each clip, under two saved switches.
 * KEY_SOUND governs the two music tracks and also the first group of check-up sounds, while
 * SFX_KEY_SOUND governs the larger second group. The switches are read at the moment of each play
 * call, so a change counts from the next sound on. The stop methods ask no switch. Other code
 * reaches the controller through the static _sc, which Awake hands to the kit, or by finding it in
 * the scene.
 */
#include "heart/frame/SoundController.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"

namespace heart {

// Reads the saved setting afresh at each call; nothing is cached here, so a write to the key by
// the settings button takes effect without telling this class.
bool SoundController::music_on() {
    return kit::SoundSwitch{MyConstants::KEY_SOUND}.on();
}
// Separate from the music switch, so a player can silence the taps and tool sounds and keep the
// music, or the other way round.
bool SoundController::effects_on() {
    return kit::SoundSwitch{MyConstants::SFX_KEY_SOUND}.on();
}

// Stops the menu track first, even when music is switched off, so the two tracks don't sound
// together. PlayMainMenuMusic does the same in the other direction.
void SoundController::PlayBgMusic() {
    stop(_MainMenuBG);
    play_if(music_on(), _bgMusic);
}

// Leaves the saved setting alone, so a later PlayBgMusic can start the track again. RewardPopUp
// uses it before it leaves its scene.
void SoundController::StopBgMusic() {
    stop(_bgMusic);
}

// The menu track is started when it isn't already playing, so a repeated call doesn't begin it
// again. The null test stands before is_playing because that call needs a source.
void SoundController::PlayMainMenuMusic() {
    stop(_bgMusic);
    if (music_on() && _MainMenuBG && !_MainMenuBG->is_playing()) play(_MainMenuBG);
}

void SoundController::StopMainMenuMusic() {
    stop(_MainMenuBG);
}

// Unlike the two stop methods above, this saves the setting as off, so PlayBgMusic and
// PlayMainMenuMusic stay silent until it is set to on again. The saved value changes first, then
// both tracks are stopped.
void SoundController::DisableBgMusic() {
    kit::SoundSwitch{MyConstants::KEY_SOUND}.set(false);
    stop(_bgMusic);
    stop(_MainMenuBG);
}

// Saves the setting without playing anything; the effects are heard from their next play call on.
void SoundController::EnableSFXsound() {
    kit::SoundSwitch{MyConstants::SFX_KEY_SOUND}.set(true);
}
// Blocks later effects and doesn't stop one that is already sounding.
void SoundController::DisableSFXsound() {
    kit::SoundSwitch{MyConstants::SFX_KEY_SOUND}.set(false);
}

// Takes a flag because the sound lasts as long as the count: SP_Therm passes true when the reading
// starts to climb and false when it reaches its final value. Each true needs its false from the
// caller. This and the methods down to PlayStethoscopeFix follow the music switch, not the effects
// switch.
void SoundController::PlayTempIncrease(bool play) {
    switch_if(music_on(), _tempIncrease, play);
}
void SoundController::PlayNeedleInLvl2() {
    play_if(music_on(), _lvl2Injection);
}
void SoundController::PlayLvl1PipeIn() {
    play_if(music_on(), _lvl1PipeIn);
}
void SoundController::PlayLvl1Pop() {
    play_if(music_on(), _lvl1Pop);
}
void SoundController::PlaySugerCheck() {
    play_if(music_on(), _sugerCheck);
}
// Works like PlayTempIncrease: the caller starts it with true and ends it with false.
void SoundController::PlayClockTickTick(bool play) {
    switch_if(music_on(), _clockTick, play);
}
void SoundController::BlowBalloon() {
    play_if(music_on(), _balloonBlow);
}
// SP_Therm plays this once, just before the finished reading starts to blink.
void SoundController::PlayTempAlert() {
    play_if(music_on(), _tempAlert);
}
void SoundController::ReleaseBalloon() {
    play_if(music_on(), _balloonRel);
}
void SoundController::PlayClockFinish() {
    play_if(music_on(), _clockFinish);
}
void SoundController::PlayLVL1Injection() {
    play_if(music_on(), _lvl1Injection);
}
void SoundController::PlayLvl1PipeOut() {
    play_if(music_on(), _lvl1PipeOut);
}
// The third sound with an on and off flag; the caller has to end it with false.
void SoundController::PlaySugerReding(bool play) {
    switch_if(music_on(), _sugerRead, play);
}
void SoundController::PlayEatingCapsule() {
    play_if(music_on(), _eatingCap);
}
// Played by SP_Therm when the thermometer reaches its target, 0.2 s before the count is started.
void SoundController::PlayTempSound() {
    play_if(music_on(), _tempSound);
}
void SoundController::PlayBPMax() {
    play_if(music_on(), _bpMax);
}
void SoundController::PlayStethoscopeFix() {
    play_if(music_on(), _stethoscopeFix);
}

// Asks neither switch, so this click is played even with music and effects both off.
void SoundController::ClickBP() {
    play(bpClick);
}

// From here down to PlayTweezerPick the effects switch decides. A new sound belongs in this group
// if it should go quiet with the effects and not with the music.
void SoundController::PlaySettingButtonClickedSound() {
    play_if(effects_on(), _settingsButtonClicked);
}
// Uses a different clip from PlayButtonTap below. The music, home and rate buttons of the settings
// use this one.
void SoundController::PlayButtonTapSound() {
    play_if(effects_on(), _BtnButtonTap);
}
// The tap of the character and level selection screens, with its own clip.
void SoundController::PlayButtonTap() {
    play_if(effects_on(), _playTap);
}
void SoundController::particlesEffect() {
    play_if(effects_on(), _particlesEffect);
}
void SoundController::PlayBandageSound() {
    play_if(effects_on(), _bandageSound);
}
void SoundController::PlayHeartBeat() {
    play_if(effects_on(), _heartbeat);
}
void SoundController::PlayCharacterSelectionSound() {
    play_if(effects_on(), _characterSelection);
}
void SoundController::PlayCottonBudrubbingSound() {
    play_if(effects_on(), _cottonBudRubbingSound);
}
void SoundController::PlayMedicineSound() {
    play_if(effects_on(), _medicine);
}
// Has a partner in StopOxygenMaskSound, for a caller that has to end the clip early. The scissor,
// laser and ambulance sounds are paired in the same way.
void SoundController::PlayOxygenMaskSound() {
    play_if(effects_on(), _oxygenMask);
}
void SoundController::PlayPopupWooshSound() {
    play_if(effects_on(), _popupWoosh);
}
void SoundController::PlayGoodJobSound() {
    play_if(effects_on(), _goodJob);
}
void SoundController::PlayFinalDoneButtonSound() {
    play_if(effects_on(), _finalDoneButton);
}
// StopScissorCuttingSound ends this clip when the cutting stops before the clip does.
void SoundController::PlayScissorCuttingSound() {
    play_if(effects_on(), _scissorCutting);
}
void SoundController::PlayInjectionInsertSound() {
    play_if(effects_on(), _injectionInsertSound);
}
void SoundController::PlayPyodineSound() {
    play_if(effects_on(), _pyodine);
}
void SoundController::PlayStitchesSound() {
    play_if(effects_on(), _stitchesSound);
}
void SoundController::PlayWeldoneButtonTapSound() {
    play_if(effects_on(), _weldoneButtonTap);
}
void SoundController::PlayToolBeginSound() {
    play_if(effects_on(), _toolbeginSound);
}
void SoundController::PlayScrewTightSound() {
    play_if(effects_on(), _screwTight);
}
void SoundController::PlayCollisionSound() {
    play_if(effects_on(), _collisionSound);
}
void SoundController::PlayJhilriSound() {
    play_if(effects_on(), _jhilriwhoosh);
}
void SoundController::PlayPlierCutSound() {
    play_if(effects_on(), _plierCut);
}
void SoundController::PlayMetalSound() {
    play_if(effects_on(), _metalCollision);
}
// StopLaserSound is the matching call to end it.
void SoundController::PlayLaserSound() {
    play_if(effects_on(), _laser);
}
void SoundController::PlaySkinRemoveSound() {
    play_if(effects_on(), _skinremove);
}
void SoundController::PlayToolFound() {
    play_if(effects_on(), _toolFound);
}
void SoundController::PlayPopupDown() {
    play_if(effects_on(), _popupDown);
}
void SoundController::PlayAlarm() {
    play_if(effects_on(), _alarmSound);
}
// StopAmbulance ends this clip; the siren in PlayAmbSiren is a separate source and isn't touched
// by that call.
void SoundController::PlayAmbulane() {
    play_if(effects_on(), _ambulancemoving);
}
void SoundController::PlayAccident() {
    play_if(effects_on(), _accident);
}
void SoundController::PlayAmbSiren() {
    play_if(effects_on(), _ambSiren);
}
void SoundController::PlaySpray() {
    play_if(effects_on(), _spray);
}
void SoundController::PlayTweezerPick() {
    play_if(effects_on(), _tweezerPick);
}

// This and the three methods below ask no switch, so a clip that started while effects were on can
// still be stopped after they were turned off.
void SoundController::StopOxygenMaskSound() {
    stop(_oxygenMask);
}
void SoundController::StopScissorCuttingSound() {
    stop(_scissorCutting);
}
void SoundController::StopLaserSound() {
    stop(_laser);
}
// Stops the driving sound alone, so a siren started by PlayAmbSiren goes on.
void SoundController::StopAmbulance() {
    stop(_ambulancemoving);
}

// Passes the static _sc and this object to the kit's shared routine for sound banks. Code such as
// SP_Therm reads _sc directly, so it has to be set before the first sound is asked for.
void SoundController::Awake() {
    kit::keep_bank(_sc, *this);
}

// Runs at each enabling, so switching the object off and on asks for the background music again.
// With music off it still stops the menu track, but starts nothing.
void SoundController::OnEnable() {
    PlayBgMusic();
}

// Writes a marker string into the preferences on the way out; no sound is stopped or saved here.
void SoundController::OnApplicationQuit() {
    kit::MyUtils::SetString(MyConstants::OWN_ADS_PREF, "quit");
}

// Makes the clips and methods known to the engine by name. A new sound needs a field line for its
// source and a method line for its play call, and the text has to match what scenes and callers
// use. The helpers music_on and effects_on aren't registered, so they can be called from C++ only.
void SoundController::register_type() {
    auto b = engine::Registry::instance().add<SoundController>("SoundController");
    b.field("_bgMusic", &SoundController::_bgMusic);
    b.field("_MainMenuBG", &SoundController::_MainMenuBG);
    b.field("_tempIncrease", &SoundController::_tempIncrease);
    b.field("_lvl2Injection", &SoundController::_lvl2Injection);
    b.field("_lvl1PipeIn", &SoundController::_lvl1PipeIn);
    b.field("_lvl1Pop", &SoundController::_lvl1Pop);
    b.field("_sugerCheck", &SoundController::_sugerCheck);
    b.field("_clockTick", &SoundController::_clockTick);
    b.field("_balloonBlow", &SoundController::_balloonBlow);
    b.field("_tempAlert", &SoundController::_tempAlert);
    b.field("_balloonRel", &SoundController::_balloonRel);
    b.field("_clockFinish", &SoundController::_clockFinish);
    b.field("_lvl1Injection", &SoundController::_lvl1Injection);
    b.field("_lvl1PipeOut", &SoundController::_lvl1PipeOut);
    b.field("_sugerRead", &SoundController::_sugerRead);
    b.field("_eatingCap", &SoundController::_eatingCap);
    b.field("_tempSound", &SoundController::_tempSound);
    b.field("_bpMax", &SoundController::_bpMax);
    b.field("_stethoscopeFix", &SoundController::_stethoscopeFix);
    // Registered without the leading underscore that the neighbouring clips have; the text follows
    // the member's own spelling.
    b.field("bpClick", &SoundController::bpClick);
    b.field("_settingsButtonClicked", &SoundController::_settingsButtonClicked);
    b.field("_BtnButtonTap", &SoundController::_BtnButtonTap);
    b.field("_playTap", &SoundController::_playTap);
    b.field("_particlesEffect", &SoundController::_particlesEffect);
    b.field("_bandageSound", &SoundController::_bandageSound);
    b.field("_heartbeat", &SoundController::_heartbeat);
    b.field("_characterSelection", &SoundController::_characterSelection);
    b.field("_cottonBudRubbingSound", &SoundController::_cottonBudRubbingSound);
    b.field("_medicine", &SoundController::_medicine);
    b.field("_oxygenMask", &SoundController::_oxygenMask);
    b.field("_popupWoosh", &SoundController::_popupWoosh);
    b.field("_goodJob", &SoundController::_goodJob);
    b.field("_finalDoneButton", &SoundController::_finalDoneButton);
    b.field("_scissorCutting", &SoundController::_scissorCutting);
    b.field("_injectionInsertSound", &SoundController::_injectionInsertSound);
    b.field("_pyodine", &SoundController::_pyodine);
    b.field("_stitchesSound", &SoundController::_stitchesSound);
    b.field("_weldoneButtonTap", &SoundController::_weldoneButtonTap);
    b.field("_toolbeginSound", &SoundController::_toolbeginSound);
    b.field("_screwTight", &SoundController::_screwTight);
    b.field("_collisionSound", &SoundController::_collisionSound);
    b.field("_jhilriwhoosh", &SoundController::_jhilriwhoosh);
    b.field("_plierCut", &SoundController::_plierCut);
    b.field("_metalCollision", &SoundController::_metalCollision);
    b.field("_laser", &SoundController::_laser);
    b.field("_skinremove", &SoundController::_skinremove);
    b.field("_toolFound", &SoundController::_toolFound);
    b.field("_popupDown", &SoundController::_popupDown);
    b.field("_alarmSound", &SoundController::_alarmSound);
    b.field("_ambulancemoving", &SoundController::_ambulancemoving);
    b.field("_accident", &SoundController::_accident);
    b.field("_ambSiren", &SoundController::_ambSiren);
    b.field("_spray", &SoundController::_spray);
    b.field("_tweezerPick", &SoundController::_tweezerPick);
    b.field("BreathWhenOxygen", &SoundController::BreathWhenOxygen);
    b.field("GruntOnHeartCheck", &SoundController::GruntOnHeartCheck);
    b.field("Bp_Check_Emotions", &SoundController::Bp_Check_Emotions);
    b.field("onBpCheckWrong", &SoundController::onBpCheckWrong);
    // From here on come the methods, in the same order as their definitions above, which makes a
    // missing one easy to spot.
    b.method("PlayBgMusic", &SoundController::PlayBgMusic);
    b.method("StopBgMusic", &SoundController::StopBgMusic);
    b.method("PlayMainMenuMusic", &SoundController::PlayMainMenuMusic);
    b.method("StopMainMenuMusic", &SoundController::StopMainMenuMusic);
    b.method("DisableBgMusic", &SoundController::DisableBgMusic);
    b.method("EnableSFXsound", &SoundController::EnableSFXsound);
    b.method("DisableSFXsound", &SoundController::DisableSFXsound);
    // This method, PlayClockTickTick and PlaySugerReding take a bool, so a call by name has to
    // supply one.
    b.method("PlayTempIncrease", &SoundController::PlayTempIncrease);
    b.method("PlayNeedleInLvl2", &SoundController::PlayNeedleInLvl2);
    b.method("PlayLvl1PipeIn", &SoundController::PlayLvl1PipeIn);
    b.method("PlayLvl1Pop", &SoundController::PlayLvl1Pop);
    b.method("PlaySugerCheck", &SoundController::PlaySugerCheck);
    b.method("PlayClockTickTick", &SoundController::PlayClockTickTick);
    b.method("BlowBalloon", &SoundController::BlowBalloon);
    b.method("PlayTempAlert", &SoundController::PlayTempAlert);
    b.method("ReleaseBalloon", &SoundController::ReleaseBalloon);
    b.method("PlayClockFinish", &SoundController::PlayClockFinish);
    b.method("PlayLVL1Injection", &SoundController::PlayLVL1Injection);
    b.method("PlayLvl1PipeOut", &SoundController::PlayLvl1PipeOut);
    b.method("PlaySugerReding", &SoundController::PlaySugerReding);
    b.method("PlayEatingCapsule", &SoundController::PlayEatingCapsule);
    b.method("PlayTempSound", &SoundController::PlayTempSound);
    b.method("PlayBPMax", &SoundController::PlayBPMax);
    b.method("PlayStethoscopeFix", &SoundController::PlayStethoscopeFix);
    // The one play method in this list that ignores both switches.
    b.method("ClickBP", &SoundController::ClickBP);
    b.method("PlaySettingButtonClickedSound", &SoundController::PlaySettingButtonClickedSound);
    b.method("PlayButtonTapSound", &SoundController::PlayButtonTapSound);
    b.method("PlayButtonTap", &SoundController::PlayButtonTap);
    b.method("particlesEffect", &SoundController::particlesEffect);
    b.method("PlayBandageSound", &SoundController::PlayBandageSound);
    b.method("PlayHeartBeat", &SoundController::PlayHeartBeat);
    b.method("PlayCharacterSelectionSound", &SoundController::PlayCharacterSelectionSound);
    b.method("PlayCottonBudrubbingSound", &SoundController::PlayCottonBudrubbingSound);
    b.method("PlayMedicineSound", &SoundController::PlayMedicineSound);
    b.method("PlayOxygenMaskSound", &SoundController::PlayOxygenMaskSound);
    b.method("PlayPopupWooshSound", &SoundController::PlayPopupWooshSound);
    b.method("PlayGoodJobSound", &SoundController::PlayGoodJobSound);
    b.method("PlayFinalDoneButtonSound", &SoundController::PlayFinalDoneButtonSound);
    b.method("PlayScissorCuttingSound", &SoundController::PlayScissorCuttingSound);
    b.method("PlayInjectionInsertSound", &SoundController::PlayInjectionInsertSound);
    b.method("PlayPyodineSound", &SoundController::PlayPyodineSound);
    b.method("PlayStitchesSound", &SoundController::PlayStitchesSound);
    b.method("PlayWeldoneButtonTapSound", &SoundController::PlayWeldoneButtonTapSound);
    b.method("PlayToolBeginSound", &SoundController::PlayToolBeginSound);
    b.method("PlayScrewTightSound", &SoundController::PlayScrewTightSound);
    b.method("PlayCollisionSound", &SoundController::PlayCollisionSound);
    b.method("PlayJhilriSound", &SoundController::PlayJhilriSound);
    b.method("PlayPlierCutSound", &SoundController::PlayPlierCutSound);
    b.method("PlayMetalSound", &SoundController::PlayMetalSound);
    b.method("PlayLaserSound", &SoundController::PlayLaserSound);
    b.method("PlaySkinRemoveSound", &SoundController::PlaySkinRemoveSound);
    b.method("PlayToolFound", &SoundController::PlayToolFound);
    b.method("PlayPopupDown", &SoundController::PlayPopupDown);
    b.method("PlayAlarm", &SoundController::PlayAlarm);
    b.method("PlayAmbulane", &SoundController::PlayAmbulane);
    b.method("PlayAccident", &SoundController::PlayAccident);
    b.method("PlayAmbSiren", &SoundController::PlayAmbSiren);
    b.method("PlaySpray", &SoundController::PlaySpray);
    b.method("PlayTweezerPick", &SoundController::PlayTweezerPick);
    // The four stop methods are registered as well, so a sound started by name can also be ended
    // by name.
    b.method("StopOxygenMaskSound", &SoundController::StopOxygenMaskSound);
    b.method("StopScissorCuttingSound", &SoundController::StopScissorCuttingSound);
    b.method("StopLaserSound", &SoundController::StopLaserSound);
    b.method("StopAmbulance", &SoundController::StopAmbulance);
    // The foot hospital and the leg clinic switch it off while they run; the main screen plays its music.
    kit::SoundBank::add_variant(
        {"SoundController", [] { return _sc.get(); }, {"FootModule"}, {"MainScreen"}});
}

}  // namespace heart
