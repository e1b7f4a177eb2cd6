/*
 * Common part of the heart-block tray tools: it shows the target hints, finds the popup's counts
 * and takes a finished tool back to its slot. Awake looks up the manager, and goBack later reports
 * to it and can ask it for the next tool.
 */
#include "heart/heartblock/HB_Tool.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/heartblock/HB_Artery.h"
#include "heart/heartblock/HB_Manager.h"

namespace heart {

HB_Tool::HB_Tool() {
    pictureBackDelay = 0.21f;
}

void HB_Tool::Awake() {
    findParts();
    _toolsManager = engine::find_object_of_type<HB_Manager>();
}

void HB_Tool::ShowTrayPicture() {
    HeartTool::ShowTrayPicture();
    set_pulse(true);
}

void HB_Tool::on_pick_up() {
    transform().set_local_scale({1, 1, 1});
    hideHandHint();
}

void HB_Tool::showHints(bool on) {
    for (auto& h : targetHints)
        if (h) h->set_active(on);
}

// Climbs exactly two levels, so ask while the target still hangs in its popup; after a re-parent
// the climb ends elsewhere.
HB_PopupInfo& HB_Tool::popupInfo(const engine::GameObject& target) {
    return heart::need<HB_PopupInfo>(heart::parent(heart::parent(target)));
}

void HB_Tool::goBack(bool nextTool) {
    // The drag that brought the tool here ends unheard (it is locked by now): its hints go with it.
    showHints(false);
    heart::move_local(game_object(), {0, 0, 0}, 0.25f);
    // Same 0.25 s as the slide, so the picture changes on arrival.
    invoke("ChangeImages", 0.25f);
    if (handCollider) handCollider->set_enabled(false);
    _toolsManager->ToolBack(&game_object());
    if (nextTool) _toolsManager->invoke("EnableTool", 0.1f);
}

void HB_Tool::register_type() {
    engine::Registry::instance().add<HB_Tool>("heart.HB_Tool").base<HeartTool>();
}

}  // namespace heart
