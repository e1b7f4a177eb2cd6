/*
 * Opens and closes the in-level settings buttons and keeps the music key and its picture in step.
 * A click on the settings button locks it, slides the others and flips settingClick; the end of
 * the slide comes back through arrived to settigAnimFinish, which unlocks it. The second variant
 * puts in its own slide, home and music handling through the virtual methods and shares the click,
 * lock and picture code of the first.
 */
#include "dentist/frame/SettingButtonsScript.h"

#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/NewSelectionManager.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/audio/AudioListener.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "kit/SettingsFan.h"

namespace dentist {

namespace {

void store_music(bool on) {
    kit::MyUtils::SetBool(MyConstants::KEY_SOUND, on);
}

}  // namespace

void SettingButtonsScript::Start() {
    // An image already set is kept; without one it is taken from the music button, and showMusic
    // does nothing if neither is there.
    if (!imgMusicBtn && musicBtn) imgMusicBtn = musicBtn->get_component<engine::Image>();
    showMusic(kit::MyUtils::GetBool(MyConstants::KEY_SOUND));
}

void SettingButtonsScript::showMusic(bool on) {
    if (imgMusicBtn)
        imgMusicBtn->sprite = engine::Sprite::placeholder(on ? musicOnLocation : musicOffLocation);
}

void SettingButtonsScript::setSettingsInteractable(bool on) {
    kit::set_gear_usable(settingBtn.get(), on);
}

void SettingButtonsScript::settingBtnClick() {
    // The lock goes on before the slide: set afterwards, it could follow the unlock of a slide
    // that ended at once, and the button would stay locked.
    setSettingsInteractable(false);
    // settingClick is true while closed, so it serves as the opening argument before it flips:
    // true on the first click, false on the second.
    slide(settingClick);
    settingClick = !settingClick;
}

std::function<void()> SettingButtonsScript::arrived() {
    // The slide may end after this object is gone, so the callback holds a Ref and tests it.
    engine::Ref<SettingButtonsScript> self(this);
    return [self] {
        if (self) self->settigAnimFinish();
    };
}

void SettingButtonsScript::slide(bool opening) {
    // Each row is a button, its place when open and its place when closed. On closing the music
    // button has 0.2 and 0.4 against the home button's 0.2 and 0.2, so it arrives last.
    kit::fan_buttons(
        {{homeBtn.get(), {kit::fan_by(0, -107, true)}, {kit::fan_gear(), 0.2f, 0.2f}},
         {musicBtn.get(), {kit::fan_by(0, -212, true), 0.2f, 0.2f}, {kit::fan_gear(), 0.2f, 0.4f}}},
        kit::FanTween::Library, opening, settingBtn.get(), arrived());
}

void SettingButtonsScript::settigAnimFinish() {
    setSettingsInteractable(true);
}

void SettingButtonsScript::HomeButtonClick(std::string scene) {
    if (auto* b = SoundController_Dentist::live()) b->PlayButtonTapSound();
    engine::load_scene(scene);
}

void SettingButtonsScript::MusicBtnClick() {
    showMusic(kit::MusicSwitch{nullptr, nullptr, nullptr, store_music}.flip(
        kit::MyUtils::GetBool(MyConstants::KEY_SOUND)));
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
    using F = kit::FanPlace::From;
    const kit::FanPlace homeBack{{-6, 0, 0}, F::Origin, F::Gear, F::Button};
    kit::fan_buttons({{homeBtn.get(), {kit::fan_by(0, -125, true)}, {homeBack}},
                      {musicBtn.get(), {kit::fan_by(90, -92, true)}, {kit::fan_gear()}}},
                     kit::FanTween::Library, opening, settingBtn.get(), arrived());
    if (opening) dentist::show_interstitial();
}

void SettingButtonsScript2::HomeButtonClick(std::string scene) {
    frame::Exit_HeartInjection::LoadStarts();
    // Going home is no Done, so the flag must not carry over and let the next teeth level skip its
    // interstitial.
    NewSelectionManager::FromNextButton_Dentist = false;
    engine::load_scene(scene);
}

void SettingButtonsScript2::MusicBtnClick() {
    auto* bank = SoundController_Dentist::live();
    kit::MusicSwitch music{nullptr,
                           nullptr,
                           nullptr,
                           store_music,
                           [bank] {
                               if (bank) bank->StopBgMusic();
                               engine::AudioListener::set_volume(0);
                           },
                           [bank] {
                               // PlayBgMusic tests the music key itself, so the key has to be
                               // stored as true before this runs. The volume is set even when
                               // there is no bank.
                               if (bank) bank->PlayBgMusic();
                               engine::AudioListener::set_volume(1);
                           }};
    showMusic(music.flip(kit::MyUtils::GetBool(MyConstants::KEY_SOUND)));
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

}  // namespace dentist
