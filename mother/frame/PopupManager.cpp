/*
 * Closes a surgery scene: showPopupFinal reports the level, clears away two scene objects and
 * brings up the popup, and loadSelectionScreen leaves from it. Awake prepares the scene by
 * switching both blink parts off and showing the banner, and removeObject sends the regulator's
 * tray away when there is a regulator.
 */
#include "mother/frame/PopupManager.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "mother/frame/Exit.h"
#include "mother/frame/EyeBlink.h"
#include "mother/frame/ModuleServices.h"
#include "mother/frame/SoundControlPanel.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/selectionManager.h"

namespace Mother_Module {

void PopupManager::Awake() {
    if (blink) blink->set_enabled(false);
    if (blinkingEye) blinkingEye->set_enabled(false);
    show_banner();
}

void PopupManager::removeObject() {
    if (engine::Ref<ToolRegulator> tray = ToolRegulator::Instance()) tray->takeback(tray->Tray.get());
}

// The objects are switched on as well as their images, since an enabled image on an inactive
// object would not show. The popup grows from the scale the scene gives it to 1. pre1, pre2,
// transparentBG and PopUp are used unchecked, so all four must be assigned. Level 3 is reported as
// "Level no 3".
void PopupManager::showPopupFinal() {
    log_progression("Completed", "Level no " + std::to_string(selectionManager::_currentLevelNo));
    pre1->set_active(false);
    pre2->set_active(false);
    if (!transparentBG->game_object().active_self()) transparentBG->game_object().set_active(true);
    transparentBG->set_enabled(true);
    if (!PopUp->game_object().active_self()) PopUp->game_object().set_active(true);
    engine::iTween::scale_to(PopUp->game_object(), {{"scale", engine::Vector3(1, 1, 1)}});
    SoundControlPanel::Play(&SoundControlPanel::playGoodJobSound);
    start_sequence("ShowAds");
}

engine::Sequence PopupManager::ShowAds() {
    co_await engine::Wait{0.5f};
}

void PopupManager::loadSelectionScreen() {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    block_exit_for_load();
    engine::load_scene("SelectionScreen_Mother");
}

void PopupManager::register_type() {
    engine::Registry::instance()
        .add<PopupManager>("Mother_Module.PopupManager")
        .field("blink", &PopupManager::blink)
        .field("blinkingEye", &PopupManager::blinkingEye)
        .field("PopUp", &PopupManager::PopUp)
        .field("transparentBG", &PopupManager::transparentBG)
        .field("pre1", &PopupManager::pre1)
        .field("pre2", &PopupManager::pre2)
        .method("removeObject", &PopupManager::removeObject)
        .method("showPopupFinal", &PopupManager::showPopupFinal)
        .method("loadSelectionScreen", &PopupManager::loadSelectionScreen)
        .sequence("ShowAds", &PopupManager::ShowAds);
}

}  // namespace Mother_Module
