#include "mother/frame/SettingsButton.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/audio/AudioListener.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "mother/frame/Exit.h"
#include "mother/frame/MyConstants.h"
#include "mother/frame/MyUtils.h"
#include "mother/frame/SoundControlPanel.h"
#include "platform/Services.h"

namespace Mother_Module {

namespace {

void fan_to(engine::GameObject& button, const engine::Vector3& to, const char* ease) {
    engine::iTween::move_to(
        button, {{"position", to}, {"delay", 0.1f}, {"time", 0.2f}, {"easetype", ease}, {"islocal", true}});
}

}  // namespace

void SettingsButton::Start() {
    musicBtnImage = music->get_component<engine::Image>();
    soundBtnImage = sound->get_component<engine::Image>();
    if (!MyUtils::GetBool(MyConstants::MUSIC)) musicBtnImage->sprite = musicOffSprite;
    if (!MyUtils::GetBool(MyConstants::SOUND)) soundBtnImage->sprite = soundOffSprite;
}

void SettingsButton::set_interactable(bool on) {
    if (auto* button = setting->get_component<engine::Button>()) button->interactable = on;
}

void SettingsButton::SettingButtonClick() {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    set_interactable(false);
    if (settingClick) {
        settingClick = false;
        for (engine::GameObject* b : {home.get(), music.get(), sound.get()})
            fan_to(*b, {0, 0, 0}, "easeInBack");
    } else {
        settingClick = true;
        fan_to(*home, homePosition, "easeOutBack");
        fan_to(*music, musicPosition, "easeOutBack");
        fan_to(*sound, soundPosition, "easeOutBack");
    }
    invoke("EnableSettingsButton", 0.5f);
}

void SettingsButton::EnableSettingsButton() {
    set_interactable(true);
}

void SettingsButton::MusicBtnClick() {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    if (MyUtils::GetBool(MyConstants::MUSIC)) {
        musicBtnImage->sprite = musicOffSprite;
        if (engine::Ref<SoundControlPanel> bank = SoundControlPanel::Instance(); bank && bank->_BgMusic)
            bank->_BgMusic->pause();
        MyUtils::SetBool(MyConstants::MUSIC, false);
    } else {
        musicBtnImage->sprite = musicOnSprite;
        MyUtils::SetBool(MyConstants::MUSIC, true);
        SoundControlPanel::Play(&SoundControlPanel::playBGM);
    }
}

void SettingsButton::SoundBtnClick() {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    if (MyUtils::GetBool(MyConstants::SOUND)) {
        soundBtnImage->sprite = soundOffSprite;
        MyUtils::SetBool(MyConstants::SOUND, false);
        engine::AudioListener::set_volume(0);
    } else {
        soundBtnImage->sprite = soundOnSprite;
        MyUtils::SetBool(MyConstants::SOUND, true);
        engine::AudioListener::set_volume(1);
    }
}

void SettingsButton::HomeButtonClick(std::string /*scene*/) {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    block_exit_for_load();
    engine::load_scene("ModeSelection");
}

void SettingsButton::Mainmenu() {
    block_exit_for_load();
    engine::load_scene("Splash");
}

void SettingsButton::RateButtonClick() {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    platform::Services::current().open_url().open(MyConstants::RATE_URL());
}

void SettingsButton::register_type() {
    engine::Registry::instance()
        .add<SettingsButton>("Mother_Module.SettingsButton")
        .field("setting", &SettingsButton::setting)
        .field("home", &SettingsButton::home)
        .field("music", &SettingsButton::music)
        .field("sound", &SettingsButton::sound)
        .field("rate", &SettingsButton::rate)
        .field("homePosition", &SettingsButton::homePosition)
        .field("musicPosition", &SettingsButton::musicPosition)
        .field("soundPosition", &SettingsButton::soundPosition)
        .field("musicOnSprite", &SettingsButton::musicOnSprite)
        .field("musicOffSprite", &SettingsButton::musicOffSprite)
        .field("soundOnSprite", &SettingsButton::soundOnSprite)
        .field("soundOffSprite", &SettingsButton::soundOffSprite)
        .method("SettingButtonClick", &SettingsButton::SettingButtonClick)
        .method("EnableSettingsButton", &SettingsButton::EnableSettingsButton)
        .method("MusicBtnClick", &SettingsButton::MusicBtnClick)
        .method("SoundBtnClick", &SettingsButton::SoundBtnClick)
        .method("HomeButtonClick", &SettingsButton::HomeButtonClick)
        .method("Mainmenu", &SettingsButton::Mainmenu)
        .method("RateButtonClick", &SettingsButton::RateButtonClick);
}

}  // namespace Mother_Module
