/*
 * Runs the in-game settings menu: a gear that slides the home and music buttons out and back, a
 * way home and a music switch. settingClick holds which way the next gear click goes, and the last
 * slide of each click ends in settigAnimFinish. The music state lives in the store under
 * KEY_SOUND; Start and MusicBtnClick set the button's picture from it.
 */
#include "eye/SettingButtonsScript_Eye.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "eye/MyConstants_Eye.h"
#include "eye/MyUtils_Eye.h"
#include "eye/SelectionScreen_Eye.h"
#include "eye/SoundController_Eye.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/MenuSlide.h"
#include "services/GameplayAds.h"

// musicBtn must be assigned and carry an Image, since its picture is set here at once. exit may
// stay empty; HomeButtonClick handles that case.
void SettingButtonsScript_Eye::Start() {
    exit = engine::find_object_of_type<Exit_HeartInjection>();
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    musicOnSprite = musicOn;
    musicOffSprite = musicOff;
    engine::log_info("Music on sprite: " + musicOnSprite.name());
    imgMusicBtn = musicBtn->get_component<engine::Image>();
    imgMusicBtn->sprite = MyUtils_Eye::GetBool(MyConstants_Eye::KEY_SOUND) ? musicOnSprite : musicOffSprite;
}

void SettingButtonsScript_Eye::slide(engine::GameObject& button, const engine::Vector3& to, float delay,
                                     bool endsTheSlide) {
    std::function<void()> finished;
    if (endsTheSlide) {
        // The callback outlives this call, so it holds a Ref and tests it: if the component is
        // gone when the slide ends, nothing is called.
        engine::Ref<SettingButtonsScript_Eye> self(this);
        finished = [self] {
            if (self) self->settigAnimFinish();
        };
    }
    kit::slide_button(button, to, 0.2f, delay, std::move(finished));
}

void SettingButtonsScript_Eye::settingBtnClick() {
    if (settingClick) {
        settingClick = false;
        engine::Vector3 home = homeBtn->transform().local_position();
        engine::Vector3 music = musicBtn->transform().local_position();
        // Opening moves the buttons relative to where they are now, while closing sends both to
        // the gear's own position. From a gear at y 0 they open to -107 and -212, so the offsets
        // count on both resting at the gear.
        slide(*homeBtn, {home.x, home.y - 107, 0}, 0, false);
        // The music button has the longer delay in both directions, so its slide is the one that
        // reports the end.
        slide(*musicBtn, {music.x, music.y - 212, 0}, 0.2f, true);
        GameplayAds::show_interstitial();
    } else {
        settingClick = true;
        engine::Vector3 gear = settingBtn->transform().local_position();
        slide(*homeBtn, gear, 0.2f, false);
        slide(*musicBtn, gear, 0.4f, true);
    }
}

void SettingButtonsScript_Eye::settigAnimFinish() {
    if (auto* gear = settingBtn->get_component<engine::Button>()) gear->interactable = true;
    for (auto* button : {homeBtn.get(), musicBtn.get()})
        kit::end_slides(*button);
}

// The argument is ignored: ModeSelection is loaded whatever the caller passes. Without an exit
// object to stop, the static stopAtLoading carries the request instead. Both flags are set before
// the scene change.
void SettingButtonsScript_Eye::HomeButtonClick(std::string /*scene*/) {
    if (exit)
        exit->StopIEnum();
    else
        Exit_HeartInjection::stopAtLoading = true;
    SelectionScreen_Eye::FromNext_Eye = false;
    engine::load_scene("ModeSelection");
}

// The branch is chosen by the stored value, which is then inverted. Switching off stops the
// gameplay and the splash track, whichever exist; switching on starts only the gameplay track.
void SettingButtonsScript_Eye::MusicBtnClick() {
    if (MyUtils_Eye::GetBool(MyConstants_Eye::KEY_SOUND)) {
        imgMusicBtn->sprite = musicOffSprite;
        if (_soundController) {
            if (_soundController->_gameplayMusicSound) _soundController->_gameplayMusicSound->stop();
            if (_soundController->_splashBackgroundMusicSound)
                _soundController->_splashBackgroundMusicSound->stop();
        }
        MyUtils_Eye::SetBool(MyConstants_Eye::KEY_SOUND, false);
    } else {
        imgMusicBtn->sprite = musicOnSprite;
        MyUtils_Eye::SetBool(MyConstants_Eye::KEY_SOUND, true);
        eye::sound(_soundController, &SoundController_Eye::PLAY_GamePlayMusicSound);
    }
}

void SettingButtonsScript_Eye::register_type() {
    using S = SettingButtonsScript_Eye;
    engine::Registry::instance()
        .add<S>("SettingButtonsScript_Eye")
        .field("settingBtn", &S::settingBtn)
        .field("homeBtn", &S::homeBtn)
        .field("musicBtn", &S::musicBtn)
        .field("musicOn", &S::musicOn)
        .field("musicOff", &S::musicOff)
        .method("settingBtnClick", &S::settingBtnClick)
        .method("settigAnimFinish", &S::settigAnimFinish)
        .method("HomeButtonClick", &S::HomeButtonClick)
        .method("MusicBtnClick", &S::MusicBtnClick);
}
