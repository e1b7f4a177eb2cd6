#include "injection/blooddraw/GamePlayManagers.h"

#include "engine/Reflection.h"
#include "injection/blooddraw/VeinTools.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/SmallComponents.h"
#include "injection/frame/StaticVariables.h"
#include "kit/SetActive.h"

namespace Injection_Module {

namespace {

engine::GameObject* entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index].get();
}

using kit::set_active;

}  // namespace

void GamePlay1Manager::Start() {
    customerNum = StaticVariables::CharacterSelect - 1;
    if (customerNum == 0) {
        set_active(BabyBG, true);
        set_active(Chair, false);
    }
    if (engine::GameObject* patient = entry(Character, customerNum)) patient->set_active(true);
    start_sequence(BpHintAfterStart());
    show_banner();
}

engine::Sequence GamePlay1Manager::BpHintAfterStart() {
    co_await engine::Wait{1};
    set_active(customerNum == 0 ? bpHint2 : bpHint, true);
}

void GamePlay1Manager::face(const std::vector<engine::Ref<engine::GameObject>>& faces, bool on) {
    if (engine::GameObject* f = entry(faces, customerNum)) f->set_active(on);
}

void GamePlay1Manager::smileAnim() {
    face(Pain, false);
    face(Smile, true);
}

void GamePlay1Manager::DisableSmileAnim() {
    face(Smile, false);
}

void GamePlay1Manager::PainAnim() {
    face(Smile, false);
    face(Pain, true);
}

void GamePlay1Manager::DisablePainAnim() {
    face(Pain, false);
}

void GamePlay1Manager::PopupPanelEnable() {
    sound(&SoundController::PlayPopUp);
    popupGP->set_active(true);
}

void GamePlay1Manager::PopupPanelClose() {
    sound(&SoundController::PlayButtonTapSound);
    popupGP->set_active(false);
    ToolLayerMove();
}

void GamePlay1Manager::ToolLayerMove() {
    tool2->set_active(true);
    toolLayer1->play_reverse();
    toolLayer2->play_forward();
    start_sequence(OxygenHintAfterTray());
}

engine::Sequence GamePlay1Manager::OxygenHintAfterTray() {
    co_await engine::Wait{1.5f};
    set_active(customerNum == 0 ? oxygemMaskHin2 : oxygemMaskHint, true);
}

void GamePlay1Manager::register_type() {
    using G = GamePlay1Manager;
    engine::Registry::instance()
        .add<G>("Injection_Module.GamePlay1Manager")
        .field("Character", &G::Character)
        .field("Smile", &G::Smile)
        .field("Pain", &G::Pain)
        .field("bpHint", &G::bpHint)
        .field("bpHint2", &G::bpHint2)
        .field("BabyBG", &G::BabyBG)
        .field("Chair", &G::Chair)
        .field("popupGP", &G::popupGP)
        .field("tool2", &G::tool2)
        .field("oxygemMaskHint", &G::oxygemMaskHint)
        .field("oxygemMaskHin2", &G::oxygemMaskHin2)
        .field("toolLayer1", &G::toolLayer1)
        .field("toolLayer2", &G::toolLayer2)
        .method("smileAnim", &G::smileAnim)
        .method("DisableSmileAnim", &G::DisableSmileAnim)
        .method("PainAnim", &G::PainAnim)
        .method("DisablePainAnim", &G::DisablePainAnim)
        .method("PopupPanelEnable", &G::PopupPanelEnable)
        .method("PopupPanelClose", &G::PopupPanelClose)
        .method("ToolLayerMove", &G::ToolLayerMove)
        .sequence("BpHintAfterStart", &G::BpHintAfterStart)
        .sequence("OxygenHintAfterTray", &G::OxygenHintAfterTray);
}

void VeinTapManager::showPatientAndHideVein() {
    if (engine::GameObject* arm = entry(CharacterObjects, StaticVariables::CharacterSelect - 1))
        arm->set_active(true);
    vein->cross_fade_alpha(0, 0, true);
    vein->set_enabled(true);
}

bool VeinTapManager::hasBar() const {
    return Tap7Object && Tap7Object->get_component<ProgressBar>();
}

void VeinTapManager::reportFill(float fill) {
    if (!Tap7Object) return;
    if (auto* bar = Tap7Object->get_component<ProgressBar>()) bar->UpdateBarFill(fill);
}

void VeinTapManager::tap7Times() {
    if (!tapEnable_) return;
    if (tapCount_ <= 7) {
        sound(&SoundController::PlayHandTap);
        ++tapCount_;
        veinAlpha_ += 0.1f;
        vein->cross_fade_alpha(veinAlpha_, 0, true);
        reportFill(veinAlpha_);
        return;
    }
    tapEnable_ = false;
    set_active(TapCircleHint, false);
    set_active(TapHint, false);
    vein->cross_fade_alpha(1, 0, true);
    tapping_done();
}

engine::Sequence VeinTapManager::HandAfterStart() {
    co_await engine::Wait{1};
    _tapOnHand->TapOnHandEnable();
}

void VeinTapManager::register_type() {
    using V = VeinTapManager;
    engine::Registry::instance()
        .add<V>("Injection_Module.VeinTapManager")
        .field("CharacterObjects", &V::CharacterObjects)
        .field("vein", &V::vein)
        .field("TapCircleHint", &V::TapCircleHint)
        .field("TapHint", &V::TapHint)
        .field("Tap7Object", &V::Tap7Object)
        .field("_tapOnHand", &V::_tapOnHand)
        .method("tap7Times", &V::tap7Times)
        .sequence("HandAfterStart", &V::HandAfterStart);
}

void GamePlay2Manager::Start() {
    showPatientAndHideVein();
    int p = StaticVariables::CharacterSelect;
    if (p == 4 || p == 5) vein->transform().set_local_scale({0.68f, 0.68f, 1});
    if (StaticVariables::sceneTypeBool)
        start_sequence(FirstHint());
    else
        start_sequence(HandAfterStart());
    show_banner();
}

engine::Sequence GamePlay2Manager::FirstHint() {
    co_await engine::Wait{1};
    set_active(hint1, true);
}

void GamePlay2Manager::tapping_done() {
    set_active(Tap7Object, false);
    set_active(TapParticles, true);
    reportFill(1);
    set_active(alcohalSnapHint, true);
    if (alcohalSnapTool) alcohalSnapTool->send_message("canMoveEnable");
}

void GamePlay2Manager::register_type() {
    using G = GamePlay2Manager;
    engine::Registry::instance()
        .add<G>("Injection_Module.GamePlay2Manager")
        .base<VeinTapManager>()
        .field("alcohalSnapTool", &G::alcohalSnapTool)
        .field("alcohalSnapHint", &G::alcohalSnapHint)
        .field("hint1", &G::hint1)
        .field("TapParticles", &G::TapParticles)
        .sequence("FirstHint", &G::FirstHint);
}

void GamePlay4Manager::Start() {
    showPatientAndHideVein();
    int p = StaticVariables::CharacterSelect;
    if (p == 2 || p == 3) {
        start_sequence(HandAfterStart());
    } else {
        set_active(injectionHint, true);
        injectionTool->send_message("canMoveEnable");
    }
    show_banner();
}

void GamePlay4Manager::tapping_done() {
    set_active(cottonParticles, true);
    // Without a bar the tapping area stays shown.
    if (hasBar()) {
        reportFill(1);
        set_active(Tap7Object, false);
    }
    set_active(injectionHint, true);
    injectionTool->send_message("canMoveEnable");
}

void GamePlay4Manager::register_type() {
    using G = GamePlay4Manager;
    engine::Registry::instance()
        .add<G>("Injection_Module.GamePlay4Manager")
        .base<VeinTapManager>()
        .field("injectionTool", &G::injectionTool)
        .field("injectionHint", &G::injectionHint)
        .field("cottonParticles", &G::cottonParticles);
}

void GamePlay3Manager::Start() {
    show_banner();
}

void GamePlay3Manager::finalPopupEnable() {
    start_sequence(FinalPopupAfterWait());
}

engine::Sequence GamePlay3Manager::FinalPopupAfterWait() {
    co_await engine::Wait{0.5f};
    sound(&SoundController::PlayPopUp);
    finalPopup->set_active(true);
}

void GamePlay3Manager::register_type() {
    using G = GamePlay3Manager;
    engine::Registry::instance()
        .add<G>("Injection_Module.GamePlay3Manager")
        .field("finalPopup", &G::finalPopup)
        .method("finalPopupEnable", &G::finalPopupEnable)
        .sequence("FinalPopupAfterWait", &G::FinalPopupAfterWait);
}

}  // namespace Injection_Module
