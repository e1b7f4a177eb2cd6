/*
 * Plays the general hospital's effects, keeps its music going across scenes and runs the in-level
 * settings drawer. Effects go through the scene's bank, which picks a clip by index, while the
 * music sits on its own object that the drawer finds by name. The two sides share the saved
 * "Music" value: the drawer's button writes it, and the music object reads it each time it is
 * enabled. Both home buttons pass through one common exit before they load their scene.
 */
#include "general/frame/SoundController.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "frame/Exit_HeartInjection.h"
#include "general/frame/GeneralAds.h"
#include "general/frame/MyConstants_Genral.h"
#include "general/levels/HeadSurgeryGameManager.h"
#include "kit/MyUtils.h"

namespace GeneralHospital_Module {

void SoundController::Awake() {
    aud = get_component<engine::AudioSource>();
}

// The enum value is the index into `sounds`, so the list must keep the enum's order. With five
// clips, FinishParticle (4) plays and TrayCollision (5) is dropped.
void SoundController::play(Clip clip) {
    // A bank with fewer clips than sounds stays quiet on the missing ones rather than reading past its list.
    if (!aud || clip >= static_cast<int>(sounds.size())) return;
    aud->play_one_shot(sounds[clip]);
}

void SoundController::register_type() {
    auto b = engine::Registry::instance().add<SoundController>("GeneralHospital_Module.SoundController");
    b.field("sounds", &SoundController::sounds);
    b.method("RubbingSound", &SoundController::RubbingSound)
        .method("SpraySound", &SoundController::SpraySound)
        .method("PlierSound", &SoundController::PlierSound)
        .method("BandageSound", &SoundController::BandageSound)
        .method("FinishParticleSound", &SoundController::FinishParticleSound)
        .method("TrayCollisionSound", &SoundController::TrayCollisionSound)
        .method("LaserSound", &SoundController::LaserSound)
        .method("DropSound", &SoundController::DropSound)
        .method("OintmentSound", &SoundController::OintmentSound)
        .method("InjectionInsertSound", &SoundController::InjectionInsertSound)
        .method("InjectionSuckSound", &SoundController::InjectionSuckSound)
        .method("TubeSound", &SoundController::TubeSound)
        .method("StitchSound", &SoundController::StitchSound)
        .method("ButtonTap", &SoundController::ButtonTap)
        .method("SettingsButtonTap", &SoundController::SettingsButtonTap)
        .method("GoodJobSound", &SoundController::GoodJobSound)
        .method("ShowerSound", &SoundController::ShowerSound)
        .method("GirlOuchSound", &SoundController::GirlOuchSound)
        .method("PuchukSound", &SoundController::PuchukSound);
}

void DontDestroy::Awake() {
    kit::keep_bank(instance, *this);
}

void DontDestroy::OnEnable() {
    // The music comes on with its object, paused while the player's choice is "muted", whichever road
    // switched it on: no title screen of this game pauses it first.
    auto* source = get_component<engine::AudioSource>();
    if (!source) return;
    // Playback is started by hand below, so the source must not also start by itself.
    source->play_on_awake = false;
    source->play();
    // Pausing comes after play so that a muted source is left paused rather than never started;
    // SoundButton looks for that state and resumes it.
    if (!music().on()) source->pause();
}

engine::GameObject* DontDestroy::live_object(engine::GameObject* fallback) {
    if (instance) return &instance->game_object();
    return fallback;
}

// The key must stay the same text as MyConstants_Genral::MUSIC, which SoundButton writes. If they
// differed, the button would change one value and OnEnable would obey another.
kit::SoundSwitch DontDestroy::music() {
    return {"Music", true};
}

void DontDestroy::register_type() {
    engine::Registry::instance().add<DontDestroy>("GeneralHospital_Module.DontDestroy");
    // The level path switches the kept music off; the general hospital's own entry switches it on.
    kit::SoundBank::add_variant(
        {"GeneralHospital_Module.DontDestroy", [] { return instance.get(); }, {"LevelPath"}, {}});
}

void UIController::Start() {
    _SoundController = engine::find_object_of_type<SoundController>();
    // Only the muted case needs a change here; otherwise the button keeps the sprite the scene
    // gave it.
    if (kit::MyUtils::GetInt(MyConstants_Genral::MUSIC) == 1) {
        if (auto* image = sound ? sound->get_component<engine::Image>() : nullptr) image->sprite = soundOff;
    }
}

void UIController::SettingsClicked() {
    // The full name is needed because the member `sound`, a tween, hides the free function of the
    // same name inside this class.
    GeneralHospital_Module::sound(_SoundController, &SoundController::SettingsButtonTap);
    // The drawer's direction is saved, so it follows the last tap even from another scene.
    if (kit::MyUtils::GetInt(MyConstants_Genral::SETTING) != 0) {
        kit::MyUtils::SetInt(MyConstants_Genral::SETTING, 0);
        home->play_reverse();
        sound->play_reverse();
    } else {
        // With 0 saved, a tap stores 1, slides both buttons forward and asks for an ad; the next
        // tap stores 0 and slides them back without one.
        kit::MyUtils::SetInt(MyConstants_Genral::SETTING, 1);
        home->play_forward();
        sound->play_forward();
        ads::show_interstitial();
    }
}

// `image` is the picture to flip, handed in by the caller. The saved value decides the direction,
// not the state of the source, so picture and setting change together even when no music is found.
void UIController::SoundButton(engine::Image* image) {
    engine::GameObject* music = engine::find("DontDestroy");
    auto* source = music ? music->get_component<engine::AudioSource>() : nullptr;
    // Without the music object the button still flips: the choice is kept for the next scene that has it.
    if (kit::MyUtils::GetInt(MyConstants_Genral::MUSIC) != 0) {
        if (source) {
            // Un-pausing carries on from where the tune was held; a source that isn't paused has
            // nothing to resume and is started instead.
            if (source->is_paused())
                source->un_pause();
            else
                source->play();
        }
        if (image) image->sprite = soundOn;
        kit::MyUtils::SetInt(MyConstants_Genral::MUSIC, 0);
    } else {
        if (source) source->pause();
        if (image) image->sprite = soundOff;
        kit::MyUtils::SetInt(MyConstants_Genral::MUSIC, 1);
    }
}

// The steps shared by both home buttons, all done before the scene load is requested. LoadStarts
// is called ahead of the load here just as SelectionManager::PlayClick does it.
void UIController::leave() {
    GeneralHospital_Module::sound(_SoundController, &SoundController::ButtonTap);
    frame::Exit_HeartInjection::LoadStarts();
    HeadSurgeryGameManager::Reset();
}

void UIController::HomeOnSelection() {
    leave();
    // Chosen by build index, so reordering the build's scenes changes where this button leads;
    // HomeOnGameplay goes by name and is not affected.
    engine::load_scene(1);
}

void UIController::HomeOnGameplay() {
    leave();
    engine::load_scene("ModeSelection");
}

void UIController::register_type() {
    engine::Registry::instance()
        .add<UIController>("GeneralHospital_Module.UIController")
        .field("home", &UIController::home)
        .field("sound", &UIController::sound)
        .field("soundOn", &UIController::soundOn)
        .field("soundOff", &UIController::soundOff)
        .method("SettingsClicked", &UIController::SettingsClicked)
        .method("SoundButton", &UIController::SoundButton)
        .method("HomeOnSelection", &UIController::HomeOnSelection)
        .method("HomeOnGameplay", &UIController::HomeOnGameplay);
}

}  // namespace GeneralHospital_Module
