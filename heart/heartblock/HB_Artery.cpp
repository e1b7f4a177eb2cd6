/*
 * Opens and closes the zoom view of one artery. TapArtery brings the popup in and asks HB_Manager
 * for the first tool; after the second drop HB_Dropper invokes PopupBack, which sends that same
 * popup away and starts the host's closing sequence.
 */
#include "heart/heartblock/HB_Artery.h"

#include "engine/Engine.h"
#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/heartblock/HB_Manager.h"
#include "heart/transplant/HS_PopupManager.h"

namespace heart {

void HB_Artery::Awake() {
    _toolManager = engine::find_object_of_type<HB_Manager>();
    _popupManager = engine::find_object_of_type<HS_PopupManager>();
    _sc = engine::find_object_of_type<SoundController>();
}

void HB_Artery::TapArtery(int index) {
    // Both lists are checked before anything changes, so a bad index leaves no popup half opened.
    if (index < 0 || index >= static_cast<int>(popups.size()) || index >= static_cast<int>(hints.size()))
        engine::throw_missing_reference("artery popup");
    popup = popups[static_cast<size_t>(index)];
    hints[static_cast<size_t>(index)]->set_active(false);
    heart::move_local(*popup, {0, 0, 0}, 0.4f, engine::EaseType::EaseOutBack);
    // The popup takes 0.4 s to arrive, so at 0.5 s it is already at rest when the tool is
    // requested.
    _toolManager->invoke("EnableTool", 0.5f);
    heart::child(game_object(), 0).set_active(false);
    _sc->PlayPopupWooshSound();
}

// Relies on the popup stored by TapArtery, so a tap must have come first.
void HB_Artery::PopupBack() {
    heart::move_local(*popup, {0, 1000, 0}, 0.4f, engine::EaseType::EaseInBack);
    _popupManager->start_sequence("CloseHeartBlockPopup");
    _sc->PlayPopupWooshSound();
}

void HB_Artery::register_type() {
    engine::Registry::instance()
        .add<HB_Artery>("HB_Artery")
        .field("popups", &HB_Artery::popups)
        .field("hints", &HB_Artery::hints)
        .method("TapArtery", &HB_Artery::TapArtery)
        .method("PopupBack", &HB_Artery::PopupBack);
}

void HB_PopupInfo::register_type() {
    engine::Registry::instance()
        .add<HB_PopupInfo>("HB_PopupInfo")
        .field("laser_coll", &HB_PopupInfo::laser_coll)
        .field("sucker_coll", &HB_PopupInfo::sucker_coll);
}

}  // namespace heart
