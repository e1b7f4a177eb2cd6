/*
 * Drives the settings gear, its sliding home and music buttons, and the pause overlay.
 * settingClick holds whether the panel is open, and the gear is locked for a moment after each
 * tap. Pausing works through the engine's time scale, so the ways out of a scene set it back to 1
 * before they load the next one. The music button's state is the saved KEY_SOUND setting, which
 * SoundController reads as well.
 */
#include "heart/frame/SettingsButton.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/QuitBtn.h"
#include "heart/Lookup.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "kit/SettingsFan.h"
#include "platform/Services.h"
#include "services/Tavrisk.h"

namespace heart {

using engine::EaseType;

// The image starts as off and is changed when the saved setting is on. The gear's size is taken
// here, before the first tap can pop it, so that closing has the resting size to go back to; its z
// is fixed at 1.
void SettingsButton::Start() {
    musicOnSprite = musicOn_Sprite;
    musicOffSprite = musicOff_Sprite;
    musicBtnImage = music->get_component<engine::Image>();
    musicBtnImage->sprite = musicOffSprite;
    if (kit::MyUtils::GetBool(MyConstants::KEY_SOUND)) musicBtnImage->sprite = musicOnSprite;
    engine::Vector3 s = setting->transform().local_scale();
    setting_size = {s.x, s.y, 1};
    _sc = engine::find_object_of_type<SoundController>();
}

void SettingsButton::setGearInteractable(bool on) {
    heart::need<engine::Button>(*setting).interactable = on;
}

// The flag is flipped first, so the calls below see the new state. Opening sends home out along x
// by home_offset and music along y by music_offset in 1 s; closing brings both back to the origin
// in 0.5 s.
void SettingsButton::SettingButtonClick() {
    _sc->PlaySettingButtonClickedSound();
    setGearInteractable(false);
    settingClick = !settingClick;
    kit::pop_gear(*setting, settingClick ? setting->transform().local_scale() : setting_size);
    const kit::FanMove in{kit::fan_at({0, 0, 0}), 0.5f, 0, EaseType::EaseInBack};
    kit::fan_buttons({{home.get(), {kit::fan_at({home_offset, 0, 0}), 1, 0, EaseType::EaseOutElastic}, in},
                      {music.get(), {kit::fan_at({0, music_offset, 0}), 1, 0, EaseType::EaseOutElastic}, in}},
                     kit::FanTween::Library, settingClick, setting.get());
    // Asked for on opening and not on closing.
    if (settingClick) services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    // Gives the gear back after 0.5 s, the length of the closing move, so a quick second tap can't
    // turn the buttons round while they slide in.
    invoke("EnableSettingsButton", 0.5f);
}

void SettingsButton::EnableSettingsButton() {
    setGearInteractable(true);
}

// The local switch named music hides the member of that name, which is the button's object. The
// callbacks capture their own Ref to the sound controller instead of this component. PlayBgMusic
// reads the saved setting itself, so the setting has to be stored before it is called for the
// music to start.
void SettingsButton::MusicBtnClick() {
    _sc->PlayButtonTapSound();
    engine::Ref<SoundController> bank = _sc;
    kit::MusicSwitch music{musicBtnImage.get(),
                           &musicOnSprite,
                           &musicOffSprite,
                           [](bool on) { kit::MyUtils::SetBool(MyConstants::KEY_SOUND, on); },
                           [bank] { bank->_bgMusic->stop(); },
                           [bank] { bank->PlayBgMusic(); }};
    music.flip(kit::MyUtils::GetBool(MyConstants::KEY_SOUND));
}

// Can be used from the pause overlay too, so it clears the pause flag and restores the time scale
// before the scene named by the caller loads.
void SettingsButton::HomeButtonClick(std::string scene) {
    frame::Exit_HeartInjection::LoadStarts();
    _sc->PlayButtonTapSound();
    frame::QuitBtn::Instance()->isPauseEnable = false;
    engine::Time::set_time_scale(1);
    if (services::Tavrisk::Instance()) services::Tavrisk::Instance()->hideBanner();
    engine::load_scene(scene);
}

void SettingsButton::Mainmenu() {
    frame::Exit_HeartInjection::LoadStarts();
    // The menu's waits run on game time: a paused game must not reach it frozen.
    engine::Time::set_time_scale(1);
    engine::load_scene("MainMenu");
}

// The page comes from the current platform's ids, so this code holds no store address of its own.
void SettingsButton::RateButtonClick() {
    _sc->PlayButtonTapSound();
    auto& services = platform::Services::current();
    services.open_url().open(services.ids().store_page);
}

// A time scale of 0 stops the waits that run on game time. ResumeClicked undoes the three changes
// made here: scale, flag and overlay; a change added to one belongs in the other.
void SettingsButton::PauseClicked() {
    engine::Time::set_time_scale(0);
    frame::QuitBtn::Instance()->isPauseEnable = true;
    services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    resumeGO->set_active(true);
}

void SettingsButton::ResumeClicked() {
    engine::Time::set_time_scale(1);
    frame::QuitBtn::Instance()->isPauseEnable = false;
    resumeGO->set_active(false);
}

void SettingsButton::register_type() {
    engine::Registry::instance()
        .add<SettingsButton>("SettingsButton")
        .field("setting", &SettingsButton::setting)
        .field("home", &SettingsButton::home)
        .field("music", &SettingsButton::music)
        .field("rate", &SettingsButton::rate)
        .field("resumeGO", &SettingsButton::resumeGO)
        .field("musicOn_Sprite", &SettingsButton::musicOn_Sprite)
        .field("musicOff_Sprite", &SettingsButton::musicOff_Sprite)
        .field("home_offset", &SettingsButton::home_offset)
        .field("music_offset", &SettingsButton::music_offset)
        .method("SettingButtonClick", &SettingsButton::SettingButtonClick)
        .method("EnableSettingsButton", &SettingsButton::EnableSettingsButton)
        .method("MusicBtnClick", &SettingsButton::MusicBtnClick)
        .method("HomeButtonClick", &SettingsButton::HomeButtonClick)
        .method("Mainmenu", &SettingsButton::Mainmenu)
        .method("RateButtonClick", &SettingsButton::RateButtonClick)
        .method("PauseClicked", &SettingsButton::PauseClicked)
        .method("ResumeClicked", &SettingsButton::ResumeClicked);
}

}  // namespace heart
