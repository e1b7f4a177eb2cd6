/*
 * A press on the settings button slides the home and music buttons out from it or back to it, and
 * those two load a scene and flip the stored sound setting. settingBtnClick locks the settings
 * button, starts the slide in the direction held by settingClick, and the tween marked last
 * unlocks it through settigAnimFinish. The setting is kept under KEY_SOUND, and the icon is
 * redrawn from it at the start and on each music press. SettingButtonsScript2 keeps this flow but
 * has its own distances, shows an interstitial on opening, and also switches the music and the
 * listener's volume.
 */
#include "dentist/SettingButtonsScript.h"

#include "dentist/Constants_Dentist.h"
#include "dentist/NewSelectionManager.h"
#include "dentist/SoundController_Dentist.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/audio/AudioListener.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"

void SettingButtonsScript::Start() {
    // An image assigned beforehand wins over the one on the music button. With neither, showMusic
    // does nothing.
    if (!imgMusicBtn && musicBtn) imgMusicBtn = musicBtn->get_component<engine::Image>();
    showMusic(MyUtils::GetBool(MyConstants::KEY_SOUND));
}

void SettingButtonsScript::showMusic(bool on) {
    if (imgMusicBtn)
        imgMusicBtn->sprite = engine::Sprite::placeholder(on ? musicOnLocation : musicOffLocation);
}

void SettingButtonsScript::setSettingsInteractable(bool on) {
    if (!settingBtn) return;
    if (auto* b = settingBtn->get_component<engine::Button>()) b->interactable = on;
}

void SettingButtonsScript::settingBtnClick() {
    // The lock must come before the slide: slide measures from the current positions, so a press
    // in mid-slide would add its offsets to a halfway point.
    setSettingsInteractable(false);
    slide(settingClick);
    // Flipped after the slide has taken its value, so the next press goes the other way.
    settingClick = !settingClick;
}

void SettingButtonsScript::move(engine::GameObject& button, const engine::Vector3& to, float delay,
                                bool last) {
    engine::TweenArgs args{{"position", to}, {"time", 0.2f}, {"delay", delay}, {"islocal", true}};
    if (last) {
        // The callback keeps a Ref and tests it, because the component may be gone by the time the
        // tween ends.
        engine::Ref<SettingButtonsScript> self(this);
        args.set("oncomplete", engine::TweenValue([self] {
                     if (self) self->settigAnimFinish();
                 }));
    }
    engine::iTween::move_to(button, args);
}

// Opening is relative to where the buttons stand, closing goes to the settings button's own
// position. From y 300, home opens to 193 and music to 88. The tween marked last must also end
// last: 0.2 + 0.2 = 0.4 s when opening, 0.4 + 0.2 = 0.6 s when closing.
void SettingButtonsScript::slide(bool opening) {
    engine::Vector3 home = homeBtn->transform().local_position();
    engine::Vector3 music = musicBtn->transform().local_position();
    engine::Vector3 settings = settingBtn->transform().local_position();
    if (opening) {
        move(*homeBtn, {home.x, home.y - 107, home.z}, 0, false);
        move(*musicBtn, {music.x, music.y - 212, music.z}, 0.2f, true);
    } else {
        move(*homeBtn, settings, 0.2f, false);
        move(*musicBtn, settings, 0.4f, true);
    }
}

void SettingButtonsScript::settigAnimFinish() {
    setSettingsInteractable(true);
}

void SettingButtonsScript::HomeButtonClick(std::string scene) {
    if (auto* b = SoundController_Dentist::live()) b->PlayButtonTapSound();
    engine::load_scene(scene);
}

void SettingButtonsScript::MusicBtnClick() {
    // Read once, so that the icon and the stored setting both get the opposite of the same value.
    bool on = MyUtils::GetBool(MyConstants::KEY_SOUND);
    showMusic(!on);
    MyUtils::SetBool(MyConstants::KEY_SOUND, !on);
}

void SettingButtonsScript::register_type() {
    using S = SettingButtonsScript;
    engine::Registry::instance()
        .add<S>("SettingButtonsScript")
        .field("settingBtn", &S::settingBtn)
        .field("homeBtn", &S::homeBtn)
        .field("musicBtn", &S::musicBtn)
        .field("imgMusicBtn", &S::imgMusicBtn)
        .field("musicOnLocation", &S::musicOnLocation)
        .field("musicOffLocation", &S::musicOffLocation)
        .method("settingBtnClick", &S::settingBtnClick)
        .method("settigAnimFinish", &S::settigAnimFinish)
        .method("HomeButtonClick", &S::HomeButtonClick)
        .method("MusicBtnClick", &S::MusicBtnClick);
}

void SettingButtonsScript2::slide(bool opening) {
    engine::Vector3 home = homeBtn->transform().local_position();
    engine::Vector3 music = musicBtn->transform().local_position();
    engine::Vector3 settings = settingBtn->transform().local_position();
    if (opening) {
        move(*homeBtn, {home.x, home.y - 125, home.z}, 0, false);
        // Without delays both tweens end after 0.2 s, so either could carry the unlock.
        move(*musicBtn, {music.x + 90, music.y - 92, music.z}, 0, true);
        dentist::show_interstitial();
    } else {
        // Home returns to a fixed x of -6 and takes only its height from the settings button.
        move(*homeBtn, {-6, settings.y, home.z}, 0, false);
        move(*musicBtn, settings, 0, true);
    }
}

void SettingButtonsScript2::HomeButtonClick(std::string scene) {
    Exit_HeartInjection::LoadStarts();
    NewSelectionManager::FromNextButton_Dentist = false;
    engine::load_scene(scene);
}

void SettingButtonsScript2::MusicBtnClick() {
    auto* bank = SoundController_Dentist::live();
    if (MyUtils::GetBool(MyConstants::KEY_SOUND)) {
        showMusic(false);
        if (bank) bank->StopBgMusic();
        // Stopping the music leaves other sounds audible; the listener's volume silences those
        // too.
        engine::AudioListener::set_volume(0);
        MyUtils::SetBool(MyConstants::KEY_SOUND, false);
    } else {
        showMusic(true);
        MyUtils::SetBool(MyConstants::KEY_SOUND, true);
        if (bank) bank->PlayBgMusic();
        engine::AudioListener::set_volume(1);
    }
}

void SettingButtonsScript2::register_type() {
    using S = SettingButtonsScript2;
    engine::Registry::instance()
        .add<S>("SettingButtonsScript2")
        .base<SettingButtonsScript>()
        .field("rateBtn", &S::rateBtn)
        .method("HomeButtonClick", &S::HomeButtonClick)
        .method("MusicBtnClick", &S::MusicBtnClick)
        .method("RateButtonClick", &S::RateButtonClick);
}
