/*
 * Handles the menu's buttons: the link buttons open addresses from the app's settings, and Play
 * runs buttonClick, a timed path to the selection screen. playBtn only starts that sequence by its
 * registered name; the sequence locks the button first, so that further presses can't start a
 * second run during its waits.
 */
#include "mother/frame/PlayButtonScript.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "mother/frame/Exit.h"
#include "mother/frame/ModuleServices.h"
#include "mother/frame/MyConstants.h"
#include "mother/frame/SoundControlPanel.h"
#include "platform/Services.h"

namespace Mother_Module {

void PlayButtonScript::playBtn() {
    start_sequence("buttonClick");
}

// The loading panel comes up at once, the interstitial is asked for after 1 s and the load after 3
// s in all. Exit is blocked and the banner hidden before the first wait, so both are settled while
// the panel shows. loadingPanel is used unchecked and must be assigned.
engine::Sequence PlayButtonScript::buttonClick() {
    if (auto* button = get_component<engine::Button>()) button->interactable = false;
    SoundControlPanel::Play(&SoundControlPanel::PlayButtonSound);
    block_exit_for_load();
    loadingPanel->set_active(true);
    hide_banner();
    co_await engine::Wait{1};
    show_interstitial();
    co_await engine::Wait{2};
    engine::load_scene("SelectionScreen");
    // Still here: the load failed; the loading panel goes so the menu is usable again.
    co_await engine::NextFrame{};
    loadingPanel->set_active(false);
}

void PlayButtonScript::RateClicked() {
    platform::Services::current().open_url().open(MyConstants::RATE_URL());
}

void PlayButtonScript::MoreClicked() {
    platform::Services::current().open_url().open(MyConstants::MORE_URL());
}

void PlayButtonScript::PrivacyClicked() {
    platform::Services::current().open_url().open(MyConstants::PRIVACY());
}

void PlayButtonScript::register_type() {
    engine::Registry::instance()
        .add<PlayButtonScript>("Mother_Module.PlayButtonScript")
        .field("loadingPanel", &PlayButtonScript::loadingPanel)
        .method("playBtn", &PlayButtonScript::playBtn)
        .method("RateClicked", &PlayButtonScript::RateClicked)
        .method("MoreClicked", &PlayButtonScript::MoreClicked)
        .method("PrivacyClicked", &PlayButtonScript::PrivacyClicked)
        .sequence("buttonClick", &PlayButtonScript::buttonClick);
}

}  // namespace Mother_Module
