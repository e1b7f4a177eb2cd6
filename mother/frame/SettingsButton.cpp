/*
 * Slides three buttons out of a gear button and back, flips the music and sound switches, and
 * leads to other scenes or the rating page. settingClick holds whether the fan is out; each gear
 * tap locks the gear, flips that flag, starts the moves and schedules the unlock. The toggles need
 * the images that Start looks up. They change the same stored keys that SoundControlPanel reads.
 */
#include "mother/frame/SettingsButton.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/audio/AudioListener.h"
#include "kit/SettingsFan.h"
#include "mother/frame/Exit.h"
#include "mother/frame/MyConstants.h"
#include "mother/frame/MyUtils.h"
#include "mother/frame/SoundControlPanel.h"
#include "platform/Services.h"

namespace Mother_Module {

// music and sound must be set and carry an Image, since nothing here checks for null. Only a
// stored off changes a picture; otherwise the scene's own stays.
void SettingsButton::Start() {
    musicBtnImage = music->get_component<engine::Image>();
    soundBtnImage = sound->get_component<engine::Image>();
    if (!MyUtils::GetBool(MyConstants::MUSIC)) musicBtnImage->sprite = musicOffSprite;
    if (!MyUtils::GetBool(MyConstants::SOUND)) soundBtnImage->sprite = soundOffSprite;
}

void SettingsButton::set_interactable(bool on) {
    kit::set_gear_usable(setting.get(), on);
}

void SettingsButton::SettingButtonClick() {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    // Locked before the flag flips, so that another tap cannot turn the fan round while the
    // buttons are moving.
    set_interactable(false);
    // Starts as false, so the first tap makes it true and sends the buttons out; the second brings
    // them in.
    settingClick = !settingClick;
    // Gives every move the same two timing numbers, leaving just the target and the ease to
    // differ.
    auto way = [](const engine::Vector3& to, engine::EaseType ease) {
        return kit::FanMove{kit::fan_at(to), 0.2f, 0.1f, ease};
    };
    // One way in serves all three buttons, to the zero position; each has its own way out.
    const kit::FanMove in = way({0, 0, 0}, engine::EaseType::EaseInBack);
    kit::fan_buttons({{home.get(), way(homePosition, engine::EaseType::EaseOutBack), in},
                      {music.get(), way(musicPosition, engine::EaseType::EaseOutBack), in},
                      {sound.get(), way(soundPosition, engine::EaseType::EaseOutBack), in}},
                     kit::FanTween::Library, settingClick, setting.get());
    // Unlocks the gear by method name half a second later, so the string must match the one in
    // register_type.
    invoke("EnableSettingsButton", 0.5f);
}

void SettingsButton::EnableSettingsButton() {
    set_interactable(true);
}

void SettingsButton::MusicBtnClick() {
    // The tap obeys the effects switch, not the music switch, so it can sound whichever way the
    // music is going.
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    kit::MusicSwitch switch_{musicBtnImage.get(),
                             &musicOnSprite,
                             &musicOffSprite,
                             [](bool on) { MyUtils::SetBool(MyConstants::MUSIC, on); },
                             [] {
                                 // The bank or its music source may be missing; the pause is then
                                 // skipped and the toggle still goes through.
                                 if (engine::Ref<SoundControlPanel> bank = SoundControlPanel::Instance();
                                     bank && bank->_BgMusic)
                                     bank->_BgMusic->pause();
                             },
                             [] { SoundControlPanel::Play(&SoundControlPanel::playBGM); }};
    switch_.flip(MyUtils::GetBool(MyConstants::MUSIC));
}

void SettingsButton::SoundBtnClick() {
    // Asked for before the flip, so the old switch decides: going from off to on is silent, while
    // going from on to off starts the tap just before the volume drops to 0.
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    kit::MusicSwitch switch_{soundBtnImage.get(),
                             &soundOnSprite,
                             &soundOffSprite,
                             [](bool on) { MyUtils::SetBool(MyConstants::SOUND, on); },
                             [] { engine::AudioListener::set_volume(0); },
                             [] { engine::AudioListener::set_volume(1); },
                             kit::MusicSwitch::Order::KeyFirst};
    // Going off stores false and sets the listener's volume to 0, which silences the music too
    // although its own key is untouched; going on sets the volume back to 1.
    switch_.flip(MyUtils::GetBool(MyConstants::SOUND));
}

// The scene argument is ignored: whatever a caller passes, ModeSelection is loaded.
void SettingsButton::HomeButtonClick(std::string /*scene*/) {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    block_exit_for_load();
    engine::load_scene("ModeSelection");
}

void SettingsButton::Mainmenu() {
    // As in HomeButtonClick, the exit is blocked before the load is asked for, so the block
    // already holds when loading begins. No tap is played here.
    block_exit_for_load();
    engine::load_scene("Splash");
}

void SettingsButton::RateButtonClick() {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    platform::Services::current().open_url().open(MyConstants::RATE_URL());
}

// musicBtnImage, soundBtnImage and settingClick are left out: they are worked out at run time, not
// set from outside.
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
