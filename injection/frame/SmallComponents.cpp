/*
 * Holds small components of the hospital's scenes: a clamped progress bar, the settings fan, a
 * delayed effect player, a hint link, the slow-down alarm and a blinking background. They do not
 * call each other, and each registers itself by name. The fan's and the alarm's sounds go through
 * sound(), while the effect player uses an audio source on its own object. Music on or off lives
 * in the store under KEY_SOUND, which the fan reads both for the icon and for the switch.
 */
#include "injection/frame/SmallComponents.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/InjectionMyConstants.h"
#include "injection/frame/InjectionMyUtils.h"
#include "injection/frame/SelectionScene.h"
#include "kit/SettingsFan.h"
#include "platform/Services.h"

namespace Injection_Module {

void ProgressBar::UpdateBarFill(float newValue) {
    fillValue = std::clamp(newValue, 0.0f, 1.0f);
}

void ProgressBar::register_type() {
    engine::Registry::instance()
        .add<ProgressBar>("Injection_Module.ProgressBar")
        .base<kit::ProgressBar>()
        .method("UpdateBarFill", &ProgressBar::UpdateBarFill);
}

void SettingsButton::Start() {
    musicBtnImage = music->get_component<engine::Image>();
    if (musicBtnImage)
        musicBtnImage->sprite = MyUtils::GetBool(MyConstants::KEY_SOUND) ? musicOnSprite : musicOffSprite;
    // Remembered before any pop can change the size; closing the fan hands it to pop_gear.
    engine::Vector3 s = setting->transform().local_scale();
    setting_size = {s.x, s.y, 1};
}

void SettingsButton::setInteractable(bool on) {
    kit::set_gear_usable(setting.get(), on);
}

void SettingsButton::SettingButtonClick() {
    sound(&SoundController::PlayButtonTapSound);
    // The gear stays locked until EnableSettingsButton runs half a second later, so a press can't
    // reverse the fan halfway.
    setInteractable(false);
    // Flipped first, because the pop and the fan below take the new state: true means opening.
    settingClick = !settingClick;
    kit::pop_gear(*setting, settingClick ? setting->transform().local_scale() : setting_size);
    // Builds one move along y only: out to the given offset when opening, back to 0 when closing.
    auto way = [](float to, float time, engine::EaseType ease) {
        return kit::FanMove{kit::fan_at({0, to, 0}), time, 0.1f, ease};
    };
    using E = engine::EaseType;
    kit::fan_buttons({{home.get(), way(home_offset, 0.2f, E::EaseOutBack), way(0, 0.2f, E::EaseInBack)},
                      {music.get(), way(music_offset, 0.4f, E::EaseOutBack), way(0, 0.4f, E::EaseInBack)}},
                     kit::FanTween::Library, settingClick, setting.get());
    invoke("EnableSettingsButton", 0.5f);
}

void SettingsButton::EnableSettingsButton() {
    setInteractable(true);
}

void SettingsButton::MusicBtnClick() {
    sound(&SoundController::PlayButtonTapSound);
    // This local hides the member of the same name. It gets the icon, both sprites and three
    // actions: store the setting, stop the music, start it.
    kit::MusicSwitch music{musicBtnImage.get(),
                           &musicOnSprite,
                           &musicOffSprite,
                           [](bool on) { MyUtils::SetBool(MyConstants::KEY_SOUND, on); },
                           [] {
                               // There may be no sound object or no music source in this run, and
                               // then there is nothing to stop.
                               if (SoundController* b = bank(); b && b->_bgMusic) b->_bgMusic->stop();
                           },
                           [] { sound(&SoundController::PlayBgMusic); }};
    music.flip(MyUtils::GetBool(MyConstants::KEY_SOUND));
}

void SettingsButton::HomeButtonClick(std::string /*scene*/) {
    sound(&SoundController::PlayButtonTapSound);
    // A flag left set by Done would make the selection start the next patient by itself instead of
    // waiting for a choice.
    SelectionScene::FromNextButton = false;
    engine::load_scene("SelectionScene_Injection");
}

void SettingsButton::Mainmenu() {
    engine::load_scene("ModeSelection");
}

void SettingsButton::RateButtonClick() {
    sound(&SoundController::PlayButtonTapSound);
    platform::Services& services = platform::Services::current();
    services.open_url().open(services.ids().store_app_details + services.ids().package_id);
}

void SettingsButton::register_type() {
    using S = SettingsButton;
    engine::Registry::instance()
        .add<S>("Injection_Module.SettingsButton")
        .field("setting", &S::setting)
        .field("home", &S::home)
        .field("music", &S::music)
        .field("musicOnSprite", &S::musicOnSprite)
        .field("musicOffSprite", &S::musicOffSprite)
        .field("home_offset", &S::home_offset)
        .field("music_offset", &S::music_offset)
        .field("rate_offset", &S::rate_offset)
        .method("SettingButtonClick", &S::SettingButtonClick)
        .method("MusicBtnClick", &S::MusicBtnClick)
        .method("HomeButtonClick", &S::HomeButtonClick)
        .method("Mainmenu", &S::Mainmenu)
        .method("RateButtonClick", &S::RateButtonClick)
        .method("EnableSettingsButton", &S::EnableSettingsButton);
}

void SoundEffectPlay::audioClipSound(int no, float delay) {
    // Only the last number is kept: asking for 3 in 2 s and then for 5 in 1 s plays clip 5 at both
    // times.
    number = no;
    invoke("PlayClip", delay);
}

void SoundEffectPlay::PlayClip() {
    // The position is the clip number that callers pass, 0 for buttonSound and 10 for
    // congrates_Effect, so a new clip belongs at the end, with the array size raised.
    const std::array<const engine::AudioClip*, 11> clips{
        &buttonSound, &oxygen_mask, &temperature,      &Heart_Beat,     &Belt_place,      &Rub_Sound,
        &Pain,        &Blood_fill,  &injection_bottle, &blood_pressure, &congrates_Effect};
    if (number < 0 || number >= static_cast<int>(clips.size())) return;
    auto* source = get_component<engine::AudioSource>();
    if (source && *clips[number]) source->play_one_shot(*clips[number]);
}

void SoundEffectPlay::register_type() {
    using S = SoundEffectPlay;
    engine::Registry::instance()
        .add<S>("Injection_Module.SoundEffectPlay")
        .field("buttonSound", &S::buttonSound)
        .field("oxygen_mask", &S::oxygen_mask)
        .field("temperature", &S::temperature)
        .field("Heart_Beat", &S::Heart_Beat)
        .field("Belt_place", &S::Belt_place)
        .field("Rub_Sound", &S::Rub_Sound)
        .field("Pain", &S::Pain)
        .field("Blood_fill", &S::Blood_fill)
        .field("injection_bottle", &S::injection_bottle)
        .field("blood_pressure", &S::blood_pressure)
        .field("congrates_Effect", &S::congrates_Effect)
        .method("PlayClip", &S::PlayClip);
}

void HintObjectReference::register_type() {
    engine::Registry::instance()
        .add<HintObjectReference>("Injection_Module.HintObjectReference")
        .field("hintObject", &HintObjectReference::hintObject);
}

void SP_Slowdown::play_alarm() {
    sound(&SoundController::AlarmSound);
}

void SP_Slowdown::register_type() {
    engine::Registry::instance()
        .add<SP_Slowdown>("Injection_Module.SP_Slowdown")
        .base<kit::SlowdownWarning>();
}

void slowDownAnim::Start() {
    RedBG = get_component<engine::Image>();
    isFirstTimeRunningScript = false;
    start_sequence(SlowDownEnum());
}

void slowDownAnim::OnEnable() {
    // On the first enable Start has not run and RedBG is not fetched yet, so the blinking is left
    // to Start; later enables begin it themselves.
    if (!isFirstTimeRunningScript) start_sequence(SlowDownEnum());
}

engine::Sequence slowDownAnim::SlowDownEnum() {
    // Has no end of its own: 0.1 s on and 0.1 s off, about five blinks a second.
    for (;;) {
        RedBG->set_enabled(true);
        co_await engine::Wait{0.1f};
        RedBG->set_enabled(false);
        co_await engine::Wait{0.1f};
    }
}

void slowDownAnim::register_type() {
    engine::Registry::instance()
        .add<slowDownAnim>("Injection_Module.slowDownAnim")
        .sequence("SlowDownEnum", &slowDownAnim::SlowDownEnum);
}

}  // namespace Injection_Module
