/*
 * Holds small scene components that work independently: a clamped progress bar, the corner
 * settings menu, a delayed sound player, a hint reference and two slowdown warnings. The menu and
 * the sound player both finish their work through invoke, which finds a method by its registered
 * name, so those strings must match the entries in register_type. The music setting lives in the
 * stored KEY_SOUND value, and the menu keeps its icon and the sound bank in step with it.
 */
#include "injection/SmallComponents.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "injection/InjectionCommon.h"
#include "injection/InjectionMyConstants.h"
#include "injection/InjectionMyUtils.h"
#include "injection/SelectionScene.h"
#include "injection/Tweens.h"
#include "platform/Services.h"

namespace Injection_Module {

// Values outside 0 to 1 are pulled to the nearer end: 1.3 becomes 1 and -0.2 becomes 0.
void ProgressBar::UpdateBarFill(float newValue) {
    fillValue = std::clamp(newValue, 0.0f, 1.0f);
}

void ProgressBar::register_type() {
    engine::Registry::instance()
        .add<ProgressBar>("Injection_Module.ProgressBar")
        .base<::ProgressBar>()
        .method("UpdateBarFill", &ProgressBar::UpdateBarFill);
}

void SettingsButton::Start() {
    musicBtnImage = music->get_component<engine::Image>();
    if (musicBtnImage)
        musicBtnImage->sprite = MyUtils::GetBool(MyConstants::KEY_SOUND) ? musicOnSprite : musicOffSprite;
    engine::Vector3 s = setting->transform().local_scale();
    // The resting size is taken before any click, so closing the menu can return to it exactly.
    setting_size = {s.x, s.y, 1};
}

void SettingsButton::setInteractable(bool on) {
    if (auto* b = setting->get_component<engine::Button>()) b->interactable = on;
}

// Swells by 0.1 and settles back: from size 1 it reaches 1.1 at 0.2 s, then returns to 1 between
// 0.21 and 0.31 s. The second tween starts after the first has ended, so the two never pull on the
// scale together.
void SettingsButton::pop(const engine::Vector3& size) {
    scale_local(*setting, {size.x + 0.1f, size.y + 0.1f, 1}, 0.2f, engine::EaseType::EaseOutBack);
    scale_local(*setting, {size.x, size.y, 1}, 0.1f, engine::EaseType::Linear, false, 0.21f);
}

void SettingsButton::SettingButtonClick() {
    sound(&SoundController::PlayButtonTapSound);
    // Locked until the slide is over, so a quick second tap can't reverse it halfway.
    setInteractable(false);
    if (!settingClick) {
        settingClick = true;
        engine::Vector3 s = setting->transform().local_scale();
        pop(s);
        move_local(*home, {0, home_offset, 0}, 0.2f, engine::EaseType::EaseOutBack, 0.1f);
        move_local(*music, {0, music_offset, 0}, 0.4f, engine::EaseType::EaseOutBack, 0.1f);
    } else {
        settingClick = false;
        pop(setting_size);
        move_local(*home, {0, 0, 0}, 0.2f, engine::EaseType::EaseInBack, 0.1f);
        move_local(*music, {0, 0, 0}, 0.4f, engine::EaseType::EaseInBack, 0.1f);
    }
    // The slowest move is the music button's: 0.1 s delay plus 0.4 s, ending just as the button
    // unlocks.
    invoke("EnableSettingsButton", 0.5f);
}

void SettingsButton::EnableSettingsButton() {
    setInteractable(true);
}

void SettingsButton::MusicBtnClick() {
    sound(&SoundController::PlayButtonTapSound);
    if (MyUtils::GetBool(MyConstants::KEY_SOUND)) {
        if (musicBtnImage) musicBtnImage->sprite = musicOffSprite;
        // Without a sound bank the icon and the stored setting still change; there is just no
        // music to stop.
        if (SoundController* b = bank(); b && b->_bgMusic) b->_bgMusic->stop();
        MyUtils::SetBool(MyConstants::KEY_SOUND, false);
    } else {
        if (musicBtnImage) musicBtnImage->sprite = musicOnSprite;
        // Stored before the music is asked for, so code that reads the key during PlayBgMusic
        // already finds it on.
        MyUtils::SetBool(MyConstants::KEY_SOUND, true);
        sound(&SoundController::PlayBgMusic);
    }
}

// The scene argument is ignored; the target is fixed. FromNextButton is static and outlives the
// scene change, so it is cleared before the load.
void SettingsButton::HomeButtonClick(std::string /*scene*/) {
    sound(&SoundController::PlayButtonTapSound);
    SelectionScene::FromNextButton = false;
    engine::load_scene("SelectionScene_Injection");
}

void SettingsButton::Mainmenu() {
    engine::load_scene("ModeSelection");
}

void SettingsButton::RateButtonClick() {
    sound(&SoundController::PlayButtonTapSound);
    platform::Services& services = platform::Services::current();
    // The two parts are joined with nothing between them, so store_app_details must end where the
    // package id begins.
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

// Only the number is kept, not a queue: PlayClip reads it when the delay runs out, so a later call
// made in the meantime decides what is heard.
void SoundEffectPlay::audioClipSound(int no, float delay) {
    number = no;
    invoke("PlayClip", delay);
}

void SoundEffectPlay::PlayClip() {
    // The position in this array is the number callers pass, 0 for buttonSound up to 10 for
    // congrates_Effect; reordering it changes what existing calls play.
    const std::array<const engine::AudioClip*, 11> clips{
        &buttonSound, &oxygen_mask, &temperature,      &Heart_Beat,     &Belt_place,      &Rub_Sound,
        &Pain,        &Blood_fill,  &injection_bottle, &blood_pressure, &congrates_Effect};
    // An unknown number, an unset clip or a missing audio source ends in silence, not an error.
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
    // Cleared only once RedBG is found, since OnEnable may run before Start and the sequence needs
    // the image. Later enables then restart the blinking by themselves.
    isFirstTimeRunningScript = false;
    start_sequence(SlowDownEnum());
}

void slowDownAnim::OnEnable() {
    if (!isFirstTimeRunningScript) start_sequence(SlowDownEnum());
}

engine::Sequence slowDownAnim::SlowDownEnum() {
    // Has no end of its own: 0.1 s on and 0.1 s off, five flashes a second, until it is stopped
    // from outside.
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
