/*
 * Plays and stops the eye hospital's sounds according to two stored switches, one for music and
 * one for effects. Each play method reads its switch at the moment of the call, so a changed
 * setting counts from the next sound on without any refresh. Stop methods skip the switch, which
 * lets a sound that started earlier be silenced after its switch went off. Starting one music
 * track does not stop the other, so callers stop the unwanted one first.
 */
#include "eye/frame/SoundController_Eye.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/frame/MyConstants_Eye.h"

namespace eye {

// Static and read from storage on each call, so it can be asked without a bank and keeps no copy
// that could go stale.
bool SoundController_Eye::music_on() {
    return kit::SoundSwitch{MyConstants_Eye::KEY_SOUND}.on();
}

// Separate from music_on, so effects can be silent while music plays, and the other way round.
bool SoundController_Eye::effects_on() {
    return kit::SoundSwitch{MyConstants_Eye::SFX_KEY_SOUND}.on();
}

// Settles the shared instance in Awake, because the Start methods of SelectionScreen_Eye and
// MainMenu already read it.
void SoundController_Eye::Awake() {
    kit::keep_bank(instance, *this);
}

// D is tested after S, so if both go down in the same frame the effects end up on.
void SoundController_Eye::Update() {
    if (engine::Input::get_key_down(engine::Key::S)) DisableSFXsound();
    if (engine::Input::get_key_down(engine::Key::D)) EnableSFXsound();
}

// With music off this call does nothing, and no request is remembered: turning music on later does
// not start the menu track by itself.
void SoundController_Eye::PLAY_SplashBackgroundMusicSound() {
    play_if(music_on(), _splashBackgroundMusicSound);
}
void SoundController_Eye::STOP_SplashBackgroundMusicSound() {
    stop(_splashBackgroundMusicSound);
}
// Leaves the menu track alone. A caller coming from a menu has to stop that track as well, or both
// may be heard.
void SoundController_Eye::PLAY_GamePlayMusicSound() {
    play_if(music_on(), _gameplayMusicSound);
}
void SoundController_Eye::STOP_GamePlayMusicSound() {
    stop(_gameplayMusicSound);
}
// This and the effect methods below follow one pattern: test the effects switch, then play the
// method's own source. Because each has its own source, different effects can overlap.
void SoundController_Eye::PLAY_BloodPressureSound() {
    play_if(effects_on(), _blood_PressureSound);
}
void SoundController_Eye::PLAY_HeartbeatsSound() {
    play_if(effects_on(), _heartbeatSound);
}
void SoundController_Eye::PLAY_PopoutSound() {
    play_if(effects_on(), _popoutSound);
}
void SoundController_Eye::PLAY_WeldoneSound() {
    play_if(effects_on(), _weldoneSound);
}
// The method says "Applaud" and the field "Applause"; both spellings are also registered as
// strings, so keep them apart when searching or renaming.
void SoundController_Eye::PLAY_GoodJobWithChimeAndApplaudSound() {
    play_if(effects_on(), _goodJobWithChimeAndApplauseSound);
}
void SoundController_Eye::PLAY_PopupSound() {
    play_if(effects_on(), _popupSound);
}
void SoundController_Eye::PLAY_DoneEffectSound() {
    play_if(effects_on(), _doneEffectSound);
}
void SoundController_Eye::PLAY_JoystickDetectSound() {
    play_if(effects_on(), _joystickDetectSound);
}
void SoundController_Eye::PLAY_TweezerSound() {
    play_if(effects_on(), _tweezerSound);
}
// The laser and the shower are the two effects with a stop method, so the code that starts them
// can also end them when the tool is put down.
void SoundController_Eye::PLAY_LaserSound() {
    play_if(effects_on(), _laserSound);
}
// No switch test here: a laser begun while effects were on can still be stopped after they are
// turned off.
void SoundController_Eye::STOP_LaserSound() {
    stop(_laserSound);
}
void SoundController_Eye::PLAY_ShowerSound() {
    play_if(effects_on(), _showerSound);
}
void SoundController_Eye::STOP_ShowerSound() {
    stop(_showerSound);
}
void SoundController_Eye::PLAY_TissueWipingSound() {
    play_if(effects_on(), _tissueWipingSound);
}
// The field behind this method is spelled _lenseAttachSound, with an extra "e".
void SoundController_Eye::PLAY_LensAttachSound() {
    play_if(effects_on(), _lenseAttachSound);
}
void SoundController_Eye::PLAY_WireSnapSound() {
    play_if(effects_on(), _wire_SnapSound);
}
void SoundController_Eye::PLAY_MomFeetTicklingSound() {
    play_if(effects_on(), _mom_Feet_TicklingSound);
}
void SoundController_Eye::PLAY_NuhuhSound() {
    play_if(effects_on(), _nuhuhSound);
}
void SoundController_Eye::PLAY_OuchFemaleSound() {
    play_if(effects_on(), _ouch_FemaleSound);
}
void SoundController_Eye::PLAY_OuchMaleSound() {
    play_if(effects_on(), _ouch_MaleSound);
}

// Only the stored switch changes. No source is stopped here, so an effect already playing is left
// to finish.
void SoundController_Eye::DisableSFXsound() {
    kit::SoundSwitch{MyConstants_Eye::SFX_KEY_SOUND}.set(false);
}
void SoundController_Eye::EnableSFXsound() {
    kit::SoundSwitch{MyConstants_Eye::SFX_KEY_SOUND}.set(true);
}
// Stops both tracks as well as storing the setting, because the switch is read only when a track
// is started and would not silence one that is running.
void SoundController_Eye::DisableBgMusic() {
    stop(_gameplayMusicSound);
    stop(_splashBackgroundMusicSound);
    kit::SoundSwitch{MyConstants_Eye::KEY_SOUND}.set(false);
}
void SoundController_Eye::EnableBgMusic() {
    // The switch must be stored before the play call, which reads it through music_on and would
    // otherwise stay silent.
    kit::SoundSwitch{MyConstants_Eye::KEY_SOUND}.set(true);
    // It is the gameplay track that starts, even if the menu track was the one stopped by
    // DisableBgMusic.
    PLAY_GamePlayMusicSound();
}

void SoundController_Eye::register_type() {
    using S = SoundController_Eye;
    // The strings are the names by which the registry knows the members. Renaming a C++ member
    // leaves its string as it was, and a new sound needs both a field and a method entry here.
    engine::Registry::instance()
        .add<S>("SoundController_Eye")
        .field("_splashBackgroundMusicSound", &S::_splashBackgroundMusicSound)
        .field("_gameplayMusicSound", &S::_gameplayMusicSound)
        .field("_blood_PressureSound", &S::_blood_PressureSound)
        .field("_doneEffectSound", &S::_doneEffectSound)
        .field("_goodJobWithChimeAndApplauseSound", &S::_goodJobWithChimeAndApplauseSound)
        .field("_tweezerSound", &S::_tweezerSound)
        .field("_heartbeatSound", &S::_heartbeatSound)
        .field("_joystickDetectSound", &S::_joystickDetectSound)
        .field("_laserSound", &S::_laserSound)
        .field("_lenseAttachSound", &S::_lenseAttachSound)
        .field("_mom_Feet_TicklingSound", &S::_mom_Feet_TicklingSound)
        .field("_nuhuhSound", &S::_nuhuhSound)
        .field("_ouch_FemaleSound", &S::_ouch_FemaleSound)
        .field("_ouch_MaleSound", &S::_ouch_MaleSound)
        .field("_popoutSound", &S::_popoutSound)
        .field("_popupSound", &S::_popupSound)
        .field("_showerSound", &S::_showerSound)
        .field("_tissueWipingSound", &S::_tissueWipingSound)
        .field("_weldoneSound", &S::_weldoneSound)
        .field("_wire_SnapSound", &S::_wire_SnapSound)
        .method("PLAY_SplashBackgroundMusicSound", &S::PLAY_SplashBackgroundMusicSound)
        .method("STOP_SplashBackgroundMusicSound", &S::STOP_SplashBackgroundMusicSound)
        .method("PLAY_GamePlayMusicSound", &S::PLAY_GamePlayMusicSound)
        .method("STOP_GamePlayMusicSound", &S::STOP_GamePlayMusicSound)
        .method("PLAY_BloodPressureSound", &S::PLAY_BloodPressureSound)
        .method("PLAY_HeartbeatsSound", &S::PLAY_HeartbeatsSound)
        .method("PLAY_PopoutSound", &S::PLAY_PopoutSound)
        .method("PLAY_WeldoneSound", &S::PLAY_WeldoneSound)
        .method("PLAY_GoodJobWithChimeAndApplaudSound", &S::PLAY_GoodJobWithChimeAndApplaudSound)
        .method("PLAY_PopupSound", &S::PLAY_PopupSound)
        .method("PLAY_DoneEffectSound", &S::PLAY_DoneEffectSound)
        .method("PLAY_JoystickDetectSound", &S::PLAY_JoystickDetectSound)
        .method("PLAY_TweezerSound", &S::PLAY_TweezerSound)
        .method("PLAY_LaserSound", &S::PLAY_LaserSound)
        .method("STOP_LaserSound", &S::STOP_LaserSound)
        .method("PLAY_ShowerSound", &S::PLAY_ShowerSound)
        .method("STOP_ShowerSound", &S::STOP_ShowerSound)
        .method("PLAY_TissueWipingSound", &S::PLAY_TissueWipingSound)
        .method("PLAY_LensAttachSound", &S::PLAY_LensAttachSound)
        .method("PLAY_WireSnapSound", &S::PLAY_WireSnapSound)
        .method("PLAY_MomFeetTicklingSound", &S::PLAY_MomFeetTicklingSound)
        .method("PLAY_NuhuhSound", &S::PLAY_NuhuhSound)
        .method("PLAY_OuchFemaleSound", &S::PLAY_OuchFemaleSound)
        .method("PLAY_OuchMaleSound", &S::PLAY_OuchMaleSound)
        .method("DisableSFXsound", &S::DisableSFXsound)
        .method("EnableSFXsound", &S::EnableSFXsound)
        .method("DisableBgMusic", &S::DisableBgMusic)
        .method("EnableBgMusic", &S::EnableBgMusic);
    // The bank is handed over as a function that reads instance when called, not as a pointer
    // taken now, since registration may come before any bank exists.
    kit::SoundBank::add_variant({"SoundController_Eye",
                                 [] { return instance.get(); },
                                 {"MainScreen", "ModeSelection", "LevelPath"},
                                 {}});
}

}  // namespace eye
