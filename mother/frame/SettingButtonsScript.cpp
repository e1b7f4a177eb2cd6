/*
 * Runs a settings popup and its two toggles. Opening stops game time and scales the popup up;
 * closing sets time running, scales it down and starts a sequence that switches the whole panel
 * off once the shrink is over. The toggles read the stored switch and hand it to a
 * kit::MusicSwitch, which ties the button's picture, the stored key and the sound together. Sounds
 * go through SoundControlPanel::Play, so they are skipped when no bank exists.
 */
#include "mother/frame/SettingButtonsScript.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/tween/iTween.h"
#include "kit/MyUtils.h"
#include "kit/SettingsFan.h"
#include "mother/frame/MyConstants.h"
#include "mother/frame/MyUtils.h"
#include "mother/frame/SoundControlPanel.h"

namespace Mother_Module {

namespace {

// Ignores the time scale because opening sets it to 0 first, and a scaled tween would then never
// advance. The 0.3 s here is tied to the wait in delayPanelOff: a longer tween needs a longer wait
// there.
void scale_popup(engine::GameObject& panel, float scale, const char* ease) {
    engine::iTween::scale_to(panel, {{"scale", engine::Vector3(scale, scale, scale)},
                                     {"time", 0.3f},
                                     {"ignoretimescale", true},
                                     {"easetype", ease}});
}

}  // namespace

// Applies only a stored off; with a switch on, the image keeps the picture the scene gave it.
void SettingButtonsScript::Start() {
    if (!MyUtils::GetBool(MyConstants::MUSIC)) imgMusicBtn->sprite = musicOffSprite;
    if (!MyUtils::GetBool(MyConstants::SOUND)) imgSoundBtn->sprite = SoundOffSprite;
}

void SettingButtonsScript::SettingPopupOpen() {
    if (MyUtils::GetInt(MyConstants::TUTORIAL_DONE) != 1) return;
    // The last close left the panel inactive, so it is switched on before the popup in it is
    // scaled.
    SettingPanel->set_active(true);
    PopupAnimForwardPanel(SettingPopup.get());
}

void SettingButtonsScript::SettingPopupClose() {
    PopupAnimReversePanel(SettingPopup.get());
}

// A null panel skips only the scaling: time still stops and the sound is still asked for.
void SettingButtonsScript::PopupAnimForwardPanel(engine::GameObject* panel) {
    engine::Time::set_time_scale(0);
    SoundControlPanel::Play(&SoundControlPanel::playPopUpSound);
    if (panel) scale_popup(*panel, 1, "easeOutBack");
}

void SettingButtonsScript::PopupAnimReversePanel(engine::GameObject* panel) {
    // Time goes to exactly 1, whatever scale held before the popup opened.
    engine::Time::set_time_scale(1);
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    if (panel) scale_popup(*panel, 0, "easeInBack");
    // The string must match the name given to the sequence in register_type. It is SettingPanel
    // that goes off, not the panel that was scaled.
    start_sequence("delayPanelOff", engine::ObjectRef(SettingPanel.get()));
}

engine::Sequence SettingButtonsScript::delayPanelOff(engine::GameObject* panel) {
    // Held as a Ref across the wait, so that an object destroyed meanwhile tests empty instead of
    // being used.
    engine::Ref<engine::GameObject> root(panel);
    // The shrink takes 0.3 s, so 0.32 s leaves 0.02 s to spare before the panel disappears.
    co_await engine::Wait{0.32f};
    if (root) root->set_active(false);
}

// The key is stored first because playBGM reads it itself: going from off to on with the music
// first, it would still find off and stay quiet.
void SettingButtonsScript::MusicBtnClick() {
    kit::MusicSwitch switch_{imgMusicBtn.get(),
                             &musicOnSprite,
                             &musicOffSprite,
                             [](bool on) { MyUtils::SetBool(MyConstants::MUSIC, on); },
                             [] { SoundControlPanel::Play(&SoundControlPanel::stopBGM); },
                             [] { SoundControlPanel::Play(&SoundControlPanel::playBGM); },
                             kit::MusicSwitch::Order::KeyFirst};
    switch_.flip(MyUtils::GetBool(MyConstants::MUSIC));
}

void SettingButtonsScript::SoundBtnClick() {
    // The tap goes before the on is stored, so switching the sound on is silent.
    kit::MusicSwitch switch_{imgSoundBtn.get(),
                             &SoundOnSprite,
                             &SoundOffSprite,
                             [](bool on) { MyUtils::SetBool(MyConstants::SOUND, on); },
                             {},
                             [] { SoundControlPanel::Play(&SoundControlPanel::ButtontapSound); },
                             kit::MusicSwitch::Order::MusicFirst};
    // The flip starts from the stored value. With false stored, the tap is asked for while the
    // switch still reads off, then true is stored. Going off has no action of its own: later
    // effects are refused when they read the key.
    switch_.flip(MyUtils::GetBool(MyConstants::SOUND));
}

void SettingButtonsScript::register_type() {
    engine::Registry::instance()
        .add<SettingButtonsScript>("Mother_Module.SettingButtonsScript")
        .field("imgMusicBtn", &SettingButtonsScript::imgMusicBtn)
        .field("imgSoundBtn", &SettingButtonsScript::imgSoundBtn)
        .field("musicOnSprite", &SettingButtonsScript::musicOnSprite)
        .field("musicOffSprite", &SettingButtonsScript::musicOffSprite)
        .field("SoundOnSprite", &SettingButtonsScript::SoundOnSprite)
        .field("SoundOffSprite", &SettingButtonsScript::SoundOffSprite)
        .field("SettingPanel", &SettingButtonsScript::SettingPanel)
        .field("SettingPopup", &SettingButtonsScript::SettingPopup)
        .field("settingBtn", &SettingButtonsScript::settingBtn)
        .field("homeBtn", &SettingButtonsScript::homeBtn)
        .field("musicBtn", &SettingButtonsScript::musicBtn)
        .field("soundBtn", &SettingButtonsScript::soundBtn)
        .method("SettingPopupOpen", &SettingButtonsScript::SettingPopupOpen)
        .method("SettingPopupClose", &SettingButtonsScript::SettingPopupClose)
        .method("PopupAnimForwardPanel", &SettingButtonsScript::PopupAnimForwardPanel)
        .method("PopupAnimReversePanel", &SettingButtonsScript::PopupAnimReversePanel)
        .method("MusicBtnClick", &SettingButtonsScript::MusicBtnClick)
        .method("SoundBtnClick", &SettingButtonsScript::SoundBtnClick)
        .sequence("delayPanelOff", &SettingButtonsScript::delayPanelOff);
}

}  // namespace Mother_Module
