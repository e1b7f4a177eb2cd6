/*
 * Plays the injection hospital's sounds and the app music, each from an audio source registered by
 * name in register_type. Most effect methods have one shape: they ask soundOn() for the stored
 * music switch and hand the answer, with one source, to a helper of kit::SoundBank. Awake keeps
 * the object alive across scene loads and publishes it as _instance. Two stored switches are
 * written here, but only KEY_SOUND is read back by this class.
 */
#include "frame/InjectionSoundController.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "kit/MyConstants.h"

namespace Injection_Module {

// Builds the switch object afresh on each call in place of keeping a flag, so this class holds no
// copy that could go stale after DisableBgMusic or EnableBgMusic. The leading :: picks the global
// MyConstants table.
bool SoundController::soundOn() {
    return kit::SoundSwitch{::MyConstants::KEY_SOUND}.on();
}

// With the switch off this starts nothing, and switching on does not start the music by itself,
// which is why EnableBgMusic calls this after writing the key.
void SoundController::PlayBgMusic() {
    play_if(soundOn(), _bgMusic);
}
void SoundController::PlayButtonTapSound() {
    play_if(soundOn(), _BtnButtonTap);
}
void SoundController::PlayBacteriaAlert() {
    play_if(soundOn(), _BacteriaAlert);
}
void SoundController::NextButton() {
    play_if(soundOn(), _NextBTN);
}
void SoundController::PlayHandTap() {
    play_if(soundOn(), _handTap);
}
void SoundController::PlayPopUp() {
    play_if(soundOn(), _PopUp);
}
void SoundController::PlayBook() {
    play_if(soundOn(), _Book);
}
void SoundController::PlayInjDrop() {
    play_if(soundOn(), _InjDrop);
}
void SoundController::PlayGlassPlate() {
    play_if(soundOn(), _GlassPlate);
}
void SoundController::PlayTestTubeAttached() {
    play_if(soundOn(), _TesttubeAttached);
}
void SoundController::beltPlaceSound() {
    play_if(soundOn(), _beltPlace);
}
void SoundController::bloodBottleSound() {
    play_if(soundOn(), _bloodBottle);
}
void SoundController::PlayBeltFix() {
    play_if(soundOn(), _BeltFix);
}
void SoundController::bloodPressureSound() {
    play_if(soundOn(), _bloodPressure);
}
void SoundController::checkTemperatureSound() {
    play_if(soundOn(), _checkTemperature);
}
// Method and field names differ here: the clip is the one set on _MedEating.
void SoundController::PlayTakingTablet() {
    play_if(soundOn(), _MedEating);
}
// Uses _DropperSound; the similar field _dropper belongs to PlayAntiBacterial.
void SoundController::PlayDropperSound() {
    play_if(soundOn(), _DropperSound);
}
void SoundController::congratulationSound() {
    play_if(soundOn(), _congratulation);
}
// The spelling "cottun" is also the registered name, so a rename has to change the declaration,
// the registration and whatever calls it by name.
void SoundController::cottunRubSound() {
    play_if(soundOn(), _cottonRub);
}
void SoundController::PlayThermometerSlide() {
    play_if(soundOn(), _ThermometerSlide);
}
void SoundController::manPainSound() {
    play_if(soundOn(), _manPain);
}
void SoundController::oxygenSound() {
    play_if(soundOn(), _oxygenMask);
}
void SoundController::killingGermSound() {
    play_if(soundOn(), _killingGerm);
}
void SoundController::PlayTestTubeinBag() {
    play_if(soundOn(), _TesttubeBag);
}
// Uses _dropper, not _DropperSound, so this sound and the one of PlayDropperSound can be set to
// different clips.
void SoundController::PlayAntiBacterial() {
    play_if(soundOn(), _dropper);
}
void SoundController::AlarmSound() {
    play_if(soundOn(), _alarmSound);
}
void SoundController::DoneEffectSound() {
    play_if(soundOn(), _doneEffectSound);
}
void SoundController::PlayInjFill() {
    play_if(soundOn(), _InjFill);
}
void SoundController::PlayBPMeterPop() {
    play_if(soundOn(), _BPMeterPop);
}
void SoundController::PlayTempAlert() {
    play_if(soundOn(), _TempAlert);
}

// Written out because its false branch pauses, where the methods built on switch_if stop. The
// switch is tested before either branch, so while it is off a call with false returns without
// pausing.
void SoundController::ScopeMovement(bool play) {
    if (!soundOn()) return;
    if (play)
        kit::SoundBank::play(_ScopeMove);
    else
        pause(_ScopeMove);
}

// This and the five methods below pass the switch and the wanted state on together. Nothing in
// this class calls them with false, so whoever starts such a sound also has to end it.
void SoundController::PlayBubbleSound(bool play) {
    switch_if(soundOn(), bubble, play);
}
void SoundController::heartBeatSound(bool play) {
    switch_if(soundOn(), _heartBeat, play);
}
void SoundController::LaserSound(bool play) {
    switch_if(soundOn(), _laserSound, play);
}
void SoundController::BPMeterDown(bool play) {
    switch_if(soundOn(), _BPMeterDown, play);
}
void SoundController::LoadingBarFilling(bool play) {
    switch_if(soundOn(), _LoadingBarFilling, play);
}
void SoundController::TemperatureIncrease(bool play) {
    switch_if(soundOn(), _TempIncrease, play);
}

// The tests run in order: switch, source set, source idle. The null test must come before
// is_playing(), which goes through the reference. A call made while the clip runs is dropped, so
// quick repeats do not restart it.
void SoundController::injectionBottleSound() {
    if (soundOn() && _injectionBottle && !_injectionBottle->is_playing()) play(_injectionBottle);
}

// Has no switch test, so it works with the sound off too. The stored switch stays as it was: if it
// is on, effects are still heard and a later PlayBgMusic starts the music again.
void SoundController::StopBgMusic() {
    stop(_bgMusic);
}

// The explicit stop is needed because the switch is only consulted when a sound is requested and
// would not silence music already running. Storing off mutes the effects as well, since soundOn()
// gates them too.
void SoundController::DisableBgMusic() {
    stop(_bgMusic);
    kit::SoundSwitch{::MyConstants::KEY_SOUND}.set(false);
}

// The key has to be written before PlayBgMusic, which reads it through soundOn(); the other way
// round the call would still see off and start nothing.
void SoundController::EnableBgMusic() {
    kit::SoundSwitch{::MyConstants::KEY_SOUND}.set(true);
    PlayBgMusic();
}

// Writes the effects key only. The play methods here go by KEY_SOUND, so this call does not change
// what they do.
void SoundController::DisableSFXsound() {
    kit::SoundSwitch{::MyConstants::SFX_KEY_SOUND}.set(false);
}

// Starts no sound and leaves the music switch alone.
void SoundController::EnableSFXsound() {
    kit::SoundSwitch{::MyConstants::SFX_KEY_SOUND}.set(true);
}

// Keeps the whole game object across scene loads, so music begun in one scene can go on in the
// next. _instance is overwritten without a test, and an earlier controller is not destroyed here.
void SoundController::Awake() {
    engine::dont_destroy_on_load(game_object());
    _instance = this;
}

// This is an input setting for the app, not for this object alone, and nothing in this class turns
// it back on.
void SoundController::Start() {
    engine::Input::set_multi_touch_enabled(false);
}

// Keyboard shortcuts, tested one by one and not as alternatives: if S and D go down in the same
// frame both run, and D, being last, leaves the effects key on.
void SoundController::Update() {
    if (engine::Input::get_key_down(engine::Key::A)) PlayButtonTapSound();
    if (engine::Input::get_key_down(engine::Key::S)) DisableSFXsound();
    if (engine::Input::get_key_down(engine::Key::D)) EnableSFXsound();
}

// Ties members to the strings that scene data and by-name calls use. A new sound needs its field
// and its method added here as well as in the header. _instance is left out because Awake sets it.
void SoundController::register_type() {
    auto b = engine::Registry::instance().add<SoundController>("Injection_Module.SoundController");
    b.field("_bgMusic", &SoundController::_bgMusic);
    b.field("_BtnButtonTap", &SoundController::_BtnButtonTap);
    b.field("_beltPlace", &SoundController::_beltPlace);
    b.field("_bloodBottle", &SoundController::_bloodBottle);
    b.field("_bloodPressure", &SoundController::_bloodPressure);
    b.field("_checkTemperature", &SoundController::_checkTemperature);
    b.field("_congratulation", &SoundController::_congratulation);
    b.field("_cottonRub", &SoundController::_cottonRub);
    b.field("_heartBeat", &SoundController::_heartBeat);
    b.field("_injectionBottle", &SoundController::_injectionBottle);
    b.field("_manPain", &SoundController::_manPain);
    b.field("_oxygenMask", &SoundController::_oxygenMask);
    b.field("_killingGerm", &SoundController::_killingGerm);
    b.field("_dropper", &SoundController::_dropper);
    b.field("_laserSound", &SoundController::_laserSound);
    b.field("_alarmSound", &SoundController::_alarmSound);
    b.field("_doneEffectSound", &SoundController::_doneEffectSound);
    b.field("_BPMeterDown", &SoundController::_BPMeterDown);
    b.field("_BPMeterPop", &SoundController::_BPMeterPop);
    b.field("_LoadingBarFilling", &SoundController::_LoadingBarFilling);
    b.field("_TempIncrease", &SoundController::_TempIncrease);
    b.field("_TempAlert", &SoundController::_TempAlert);
    b.field("_ThermometerSlide", &SoundController::_ThermometerSlide);
    b.field("_MedEating", &SoundController::_MedEating);
    b.field("_InjFill", &SoundController::_InjFill);
    b.field("_InjDrop", &SoundController::_InjDrop);
    b.field("_ScopeMove", &SoundController::_ScopeMove);
    b.field("_BacteriaAlert", &SoundController::_BacteriaAlert);
    b.field("_GlassPlate", &SoundController::_GlassPlate);
    b.field("_DropperSound", &SoundController::_DropperSound);
    b.field("_BeltFix", &SoundController::_BeltFix);
    b.field("_handTap", &SoundController::_handTap);
    b.field("_TesttubeAttached", &SoundController::_TesttubeAttached);
    b.field("_TesttubeBag", &SoundController::_TesttubeBag);
    b.field("_PopUp", &SoundController::_PopUp);
    b.field("_Book", &SoundController::_Book);
    b.field("_NextBTN", &SoundController::_NextBTN);
    b.field("bubble", &SoundController::bubble);
    b.method("PlayBgMusic", &SoundController::PlayBgMusic);
    b.method("PlayButtonTapSound", &SoundController::PlayButtonTapSound);
    b.method("PlayBacteriaAlert", &SoundController::PlayBacteriaAlert);
    b.method("NextButton", &SoundController::NextButton);
    b.method("PlayHandTap", &SoundController::PlayHandTap);
    b.method("PlayPopUp", &SoundController::PlayPopUp);
    b.method("PlayBook", &SoundController::PlayBook);
    b.method("PlayInjDrop", &SoundController::PlayInjDrop);
    b.method("PlayGlassPlate", &SoundController::PlayGlassPlate);
    b.method("PlayTestTubeAttached", &SoundController::PlayTestTubeAttached);
    b.method("beltPlaceSound", &SoundController::beltPlaceSound);
    b.method("bloodBottleSound", &SoundController::bloodBottleSound);
    b.method("PlayBeltFix", &SoundController::PlayBeltFix);
    b.method("bloodPressureSound", &SoundController::bloodPressureSound);
    b.method("checkTemperatureSound", &SoundController::checkTemperatureSound);
    b.method("PlayTakingTablet", &SoundController::PlayTakingTablet);
    b.method("PlayDropperSound", &SoundController::PlayDropperSound);
    b.method("congratulationSound", &SoundController::congratulationSound);
    b.method("cottunRubSound", &SoundController::cottunRubSound);
    b.method("PlayThermometerSlide", &SoundController::PlayThermometerSlide);
    b.method("manPainSound", &SoundController::manPainSound);
    b.method("oxygenSound", &SoundController::oxygenSound);
    b.method("killingGermSound", &SoundController::killingGermSound);
    b.method("PlayTestTubeinBag", &SoundController::PlayTestTubeinBag);
    b.method("PlayAntiBacterial", &SoundController::PlayAntiBacterial);
    b.method("AlarmSound", &SoundController::AlarmSound);
    b.method("DoneEffectSound", &SoundController::DoneEffectSound);
    b.method("PlayInjFill", &SoundController::PlayInjFill);
    b.method("PlayBPMeterPop", &SoundController::PlayBPMeterPop);
    b.method("PlayTempAlert", &SoundController::PlayTempAlert);
    // From here through ScopeMovement the methods take a bool, so a by-name caller has to supply
    // one.
    b.method("PlayBubbleSound", &SoundController::PlayBubbleSound);
    b.method("heartBeatSound", &SoundController::heartBeatSound);
    b.method("LaserSound", &SoundController::LaserSound);
    b.method("BPMeterDown", &SoundController::BPMeterDown);
    b.method("LoadingBarFilling", &SoundController::LoadingBarFilling);
    b.method("TemperatureIncrease", &SoundController::TemperatureIncrease);
    b.method("ScopeMovement", &SoundController::ScopeMovement);
    b.method("injectionBottleSound", &SoundController::injectionBottleSound);
    b.method("StopBgMusic", &SoundController::StopBgMusic);
    b.method("DisableBgMusic", &SoundController::DisableBgMusic);
    b.method("EnableBgMusic", &SoundController::EnableBgMusic);
    b.method("DisableSFXsound", &SoundController::DisableSFXsound);
    b.method("EnableSFXsound", &SoundController::EnableSFXsound);
}

}  // namespace Injection_Module
