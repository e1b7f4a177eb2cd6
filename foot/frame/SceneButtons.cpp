#include "foot/frame/SceneButtons.h"

#include "engine/Prefs.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Image.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/FootServices.h"

namespace FootSurgery_Module {

namespace {

void tap() {
    if (auto* bank = SoundController_Foot::live()) bank->TapOnWoundSound();
}

void slide(engine::GameObject& o, const engine::Vector3& to) {
    engine::iTween::move_to(
        o, {{"position", to}, {"time", 0.5f}, {"easetype", engine::EaseType::Spring}, {"islocal", true}});
}

}  // namespace

void UI::Start() {
    showMusic(engine::Prefs::current().get_int("Sound") != 1);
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
    engine::Prefs& prefs = engine::Prefs::current();
    SoundController_Foot* bank = SoundController_Foot::live();
    if (prefs.get_int("Sound") != 0) {
        prefs.set_int("Sound", 0);
        showMusic(true);
        if (bank) bank->audioSourceForBgMusic->play();
    } else {
        prefs.set_int("Sound", 1);
        showMusic(false);
        if (bank) bank->audioSourceForBgMusic->pause();
    }
}

void UI::SettingButton() {
    tap();
    bool opening = !settingClicked;
    settingClicked = opening;
    slide(*homeBtn, opening ? engine::Vector3{88, 0, 0} : engine::Vector3{0, 0, 0});
    slide(*soundBtn, opening ? engine::Vector3{141, 0, 0} : engine::Vector3{0, 0, 0});
    slide(*settingBar, opening ? engine::Vector3{-49, 0, 0} : engine::Vector3{-192, 0, 0});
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
    engine::RunStatics::add("FootSurgery_Module.UI", [] { settingClicked = false; });
}

}  // namespace FootSurgery_Module
