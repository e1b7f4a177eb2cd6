/*
 * Chooses a sub-game popup by the current level number, shows it under the screen fade, and later
 * hides it and reports the level as done. Each opening also switches off the tool manager's black
 * shadow, and each closing switches on its transparent layer before the popup goes. Start looks up
 * the tool manager, sewing tool and heart that the sequences use, so it has to run before them.
 */
#include "heart/transplant/HS_PopupManager.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "frame/Fade.h"
#include "heart/Constans.h"
#include "heart/transplant/HS_Sew.h"
#include "heart/transplant/HS_Tools.h"
#include "heart/transplant/Heart_Animation.h"

namespace heart {

namespace {

void fade() {
    frame::Fade::_Fade->FadeInFadeOut();
}

}  // namespace

void HS_PopupManager::Start() {
    _toolManager = engine::find_object_of_type<HS_Tools>();
    _sew = engine::find_object_of_type<HS_Sew>();
    _heart = engine::find_object_of_type<Heart_Animation>();
}

// GP_NO is read at the moment of the call, and a level other than 5, 6 or 7 opens nothing. The
// strings must match the names given in register_type.
void HS_PopupManager::OpenPopup() {
    switch (Constans::GP_NO) {
        case 5:
            start_sequence("OpenHeartBlock");
            break;
        case 6:
            start_sequence("OpenHeartAorta");
            break;
        case 7:
            start_sequence("OpenHeartRepair");
            break;
        default:
            break;
    }
}

void HS_PopupManager::showRepair(bool on) {
    heartrepair_1->set_active(on);
    heartrepair_2->set_active(on);
    heartrepair_3->set_active(on);
}

engine::Sequence HS_PopupManager::OpenHeartBlock() {
    fade();
    // The block popup appears almost together with the start of the fade, whereas the other two
    // wait 0.7 s after it.
    co_await engine::Wait{0.01f};
    heartblock_popup->set_active(true);
    _toolManager->_blackShadowRUN->set_active(false);
}

engine::Sequence HS_PopupManager::OpenHeartAorta() {
    co_await engine::Wait{0.5f};
    fade();
    co_await engine::Wait{0.7f};
    heartAorta_popup->set_active(true);
    _toolManager->_blackShadowRUN->set_active(false);
}

engine::Sequence HS_PopupManager::OpenHeartRepair() {
    fade();
    co_await engine::Wait{0.7f};
    showRepair(true);
    _toolManager->_blackShadowRUN->set_active(false);
}

engine::Sequence HS_PopupManager::CloseHeartBlockPopup() {
    // From turn 1 on, HS_Sew shows the hints along the cut instead of the vein points.
    _sew->turn = 1;
    _heart->ReplaceFreshHeart();
    _toolManager->_transparentBackLayer->set_active(true);
    fade();
    co_await engine::Wait{0.7f};
    heartblock_popup->set_active(false);
    _toolManager->ShowWellDonePopup();
}

// Does the same handover as the heart block close, but lets 0.5 s pass before the fade and hides
// the popup 0.3 s into it, so the well-done popup comes after 0.8 s in place of 0.7 s.
engine::Sequence HS_PopupManager::CloseHeartAorta() {
    _sew->turn = 1;
    _heart->ReplaceFreshHeart();
    co_await engine::Wait{0.5f};
    fade();
    _toolManager->_transparentBackLayer->set_active(true);
    co_await engine::Wait{0.3f};
    heartAorta_popup->set_active(false);
    _toolManager->ShowWellDonePopup();
}

// The repair level leaves the heart and the sewing turn as they are, and just swaps its three
// objects for the well-done popup.
engine::Sequence HS_PopupManager::CloseHeartRepair() {
    fade();
    _toolManager->_transparentBackLayer->set_active(true);
    co_await engine::Wait{0.7f};
    showRepair(false);
    _toolManager->ShowWellDonePopup();
}

void HS_PopupManager::register_type() {
    engine::Registry::instance()
        .add<HS_PopupManager>("HS_PopupManager")
        .field("heartblock_popup", &HS_PopupManager::heartblock_popup)
        .field("heartAorta_popup", &HS_PopupManager::heartAorta_popup)
        .field("heartrepair_1", &HS_PopupManager::heartrepair_1)
        .field("heartrepair_2", &HS_PopupManager::heartrepair_2)
        .field("heartrepair_3", &HS_PopupManager::heartrepair_3)
        .method("OpenPopup", &HS_PopupManager::OpenPopup)
        .sequence("OpenHeartBlock", &HS_PopupManager::OpenHeartBlock)
        .sequence("OpenHeartAorta", &HS_PopupManager::OpenHeartAorta)
        .sequence("OpenHeartRepair", &HS_PopupManager::OpenHeartRepair)
        .sequence("CloseHeartBlockPopup", &HS_PopupManager::CloseHeartBlockPopup)
        .sequence("CloseHeartAorta", &HS_PopupManager::CloseHeartAorta)
        .sequence("CloseHeartRepair", &HS_PopupManager::CloseHeartRepair);
}

}  // namespace heart
