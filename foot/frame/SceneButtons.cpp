/*
 * Turns button presses in a foot scene into scene changes, a music switch and a sliding settings
 * bar. Back, home and selection-back share one path, so leaving for the hub works alike from all
 * three. The music state lives in the saved "Sound" key: Start reads it to pick the sprite, and a
 * press on the switch rewrites it, pauses or plays the background track and picks the sprite
 * again.
 */
#include "foot/frame/SceneButtons.h"

#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/FootServices.h"
#include "foot/frame/MyConstants_FootSurgery.h"
#include "kit/MyUtils.h"
#include "kit/SettingsFan.h"

namespace FootSurgery_Module {

namespace {

void tap() {
    // With no live sound bank the press goes on in silence.
    if (auto* bank = SoundController_Foot::live()) bank->TapOnWoundSound();
}

kit::FanMove slide(float x) {
    return {kit::fan_at({x, 0, 0}), 0.5f, 0, engine::EaseType::Spring};
}

}  // namespace

void UI::Start() {
    showMusic(kit::MyUtils::GetInt(MyConstants_FootSurgery::SOUND) != 1);
}

void UI::showMusic(bool on) {
    // The selection screen has only the back button.
    if (!soundBtn) return;
    if (auto* image = soundBtn->get_component<engine::Image>()) image->sprite = on ? Soundon : Soundoff;
}

void UI::toHub() {
    tap();
    leave_to("ModeSelection");
}

void UI::BackButton() {
    toHub();
}
void UI::HomeButton() {
    toHub();
}
void UI::SelectionBackButton() {
    toHub();
}

void UI::SoundButton() {
    tap();
    // The callbacks below hold this pointer by value and test it, so without a bank the key is
    // still written and only the track is left alone.
    SoundController_Foot* bank = SoundController_Foot::live();
    // "Sound" stores the music's off: 1 is off.
    kit::MusicSwitch music{nullptr,
                           nullptr,
                           nullptr,
                           [](bool on) { kit::MyUtils::SetInt(MyConstants_FootSurgery::SOUND, on ? 0 : 1); },
                           [bank] {
                               if (bank) bank->audioSourceForBgMusic->pause();
                           },
                           [bank] {
                               if (bank) bank->audioSourceForBgMusic->play();
                           },
                           kit::MusicSwitch::Order::KeyFirst};
    // A stored 0 means music on, so flip is given true; switching off then stores 1. The state
    // flip returns picks the sprite.
    showMusic(music.flip(kit::MyUtils::GetInt(MyConstants_FootSurgery::SOUND) == 0));
}

void UI::SettingButton() {
    tap();
    bool opening = !settingClicked;
    settingClicked = opening;
    kit::fan_buttons({{homeBtn.get(), slide(88), slide(0)},
                      {soundBtn.get(), slide(141), slide(0)},
                      {settingBar.get(), slide(-49), slide(-192)}},
                     kit::FanTween::Library, opening, nullptr);
    // Only the press that opens the bar asks for an ad; the closing one skips it.
    if (opening) ask_interstitial();
}

void UI::register_type() {
    engine::Registry::instance()
        .add<UI>("FootSurgery_Module.UI")
        .field("homeBtn", &UI::homeBtn)
        .field("soundBtn", &UI::soundBtn)
        .field("settingBar", &UI::settingBar)
        .field("Soundon", &UI::Soundon)
        .field("Soundoff", &UI::Soundoff)
        .method("BackButton", &UI::BackButton)
        .method("HomeButton", &UI::HomeButton)
        .method("SelectionBackButton", &UI::SelectionBackButton)
        .method("SettingButton", &UI::SettingButton)
        .method("SoundButton", &UI::SoundButton);
}

}  // namespace FootSurgery_Module
