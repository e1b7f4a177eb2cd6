/*
 * Holds the shared stage work of a surgery scene: moving the tool tray, swapping tools, playing
 * the finish sparkle, showing hints and zooming onto the wound. Each controller acts on objects
 * the scene assigns or the caller passes in. The zoom ties some of them together: its tap moves
 * the zoomed view, then a delayed sequence asks the tray controller for the tray and the hint
 * controller to hide the hint. Sequences carry the delays, so calls that start them return before
 * the work is done.
 */
#include "foot/frame/SurgeryFrame.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/FootServices.h"

namespace FootSurgery_Module {

namespace {

engine::TweenPosition& trayTween(engine::GameObject& tray) {
    auto* tween = tray.get_component<engine::TweenPosition>();
    // A tray without the tween stops here with its name in the message, instead of failing on a
    // null pointer in a caller.
    if (!tween) throw engine::MissingReference(tray.name() + " has no position tween");
    return *tween;
}

}  // namespace

void ToolControllerScript::Start() {
    TrayAnimation();
}

void ToolControllerScript::TrayAnimation() {
    trayTween(*tray).play_forward();
}

void ToolControllerScript::TrayReverseAnimation() {
    trayTween(*tray).play_reverse();
}

void ToolControllerScript::ToolChange(engine::GameObject& previous, engine::GameObject& next) {
    start_sequence(handOver(&previous, &next, true));
}

void ToolControllerScript::ToolChangeWithTrayStop(engine::GameObject& previous, engine::GameObject& next) {
    start_sequence(handOver(&previous, &next, false));
}

// Both tools are held as Refs because the sequence uses them after its waits, long after
// ToolChange has returned.
engine::Sequence ToolControllerScript::handOver(engine::Ref<engine::GameObject> previous,
                                                engine::Ref<engine::GameObject> next, bool trayBack) {
    // The tray leaves first and gets 0.4 s to move, so the swap comes after it has started out.
    // The old tool goes 0.1 s before the new one appears, so the two are never switched on
    // together by this hand-over.
    TrayReverseAnimation();
    co_await engine::Wait{0.4f};
    previous->set_active(false);
    co_await engine::Wait{0.1f};
    next->set_active(true);
    // Without `trayBack` the tray stays out until someone calls TrayAnimation, as
    // ZoomScreenScript::TrayBack does.
    if (trayBack) TrayAnimation();
}

void ToolControllerScript::register_type() {
    engine::Registry::instance()
        .add<ToolControllerScript>("FootSurgery_Module.ToolControllerScript")
        .field("tray", &ToolControllerScript::tray)
        .method("TrayAnimation", &ToolControllerScript::TrayAnimation)
        .method("TrayReverseAnimation", &ToolControllerScript::TrayReverseAnimation);
}

void GameManager::Start() {
    show_banner();
    // A scene that opens on a black backdrop sees it fade away.
    if (blackBg) blackBg->cross_fade_alpha(0, 1, false);
}

// The true flag keeps the world position through the change of parent; the overloads that first
// place the sparkle under another object depend on it.
void GameManager::underCanvas() {
    finishParticles->transform().set_parent(&Canvas->transform(), true);
}

void GameManager::EnableParticle(engine::GameObject& parent) {
    engine::Transform& p = finishParticles->transform();
    p.set_parent(&parent.transform(), true);
    // The offset is set while the sparkle is still the parent's child, so it counts from that
    // object; moving it under the canvas first would place it from the canvas instead.
    p.set_local_position({0, 0, -100});
    underCanvas();
    // Changing parents with the world placement kept can leave an adjusted local scale, so it is
    // set back to 1 after the last move.
    p.set_local_scale(engine::Vector3::one());
    finishParticles->play();
}

// The sparkle is put at the canvas's own origin, 100 towards negative z, whatever place an earlier
// call gave it.
void GameManager::EnableParticle() {
    underCanvas();
    finishParticles->transform().set_local_position({0, 0, -100});
    finishParticles->play();
}

// The point is set after the change of parent, so it is read in the canvas's local space, and its
// z is used as given.
void GameManager::EnableParticle(const engine::Vector3& givenPos) {
    underCanvas();
    finishParticles->transform().set_local_position(givenPos);
    finishParticles->play();
}

// The offset is in the parent's local space and so follows its scale and rotation: under a parent
// scaled by 2, an offset of 10 lands 20 away. Unlike the overload with a parent alone, this one
// leaves the scale as the change of parent made it.
void GameManager::EnableParticle(const engine::Vector3& givenPos, engine::GameObject& parent) {
    engine::Transform& p = finishParticles->transform();
    p.set_parent(&parent.transform(), true);
    p.set_local_position({0, 0, 0});
    p.set_local_position(givenPos);
    underCanvas();
    finishParticles->play();
}

void GameManager::register_type() {
    engine::Registry::instance()
        .add<GameManager>("FootSurgery_Module.GameManager")
        .field("finishParticles", &GameManager::finishParticles)
        .field("Canvas", &GameManager::Canvas)
        .field("blackBg", &GameManager::blackBg);
}

void HintController::HintEnable(engine::Image& hint) {
    hint.game_object().set_active(true);
}

void HintController::HintDisable(engine::Image& hint) {
    hint.game_object().set_active(false);
}

void HintController::HintEnable(const std::vector<engine::Ref<engine::Image>>& hints) {
    for (auto& h : hints)
        h->game_object().set_active(true);
}

void HintController::HintDisable(const std::vector<engine::Ref<engine::Image>>& hints) {
    for (auto& h : hints)
        h->game_object().set_active(false);
}

// An object counts as active only if its ancestors are too. A hint under an inactive one is
// skipped and keeps its drawing state, which then shows when it is activated again.
void HintController::HintImageEnable(const std::vector<engine::Ref<engine::Image>>& hints) {
    for (auto& h : hints)
        if (h->game_object().active_in_hierarchy()) h->set_enabled(true);
}

void HintController::HintImageDisable(const std::vector<engine::Ref<engine::Image>>& hints) {
    for (auto& h : hints)
        if (h->game_object().active_in_hierarchy()) h->set_enabled(false);
}

void HintController::register_type() {
    engine::Registry::instance().add<HintController>("FootSurgery_Module.HintController");
}

void ZoomScreenScript::OnClick() {
    // The flag is set on the first tap and not cleared here, so later taps return before the sound
    // and can't start a second TrayBack.
    if (clickEnable) return;
    clickEnable = true;
    if (auto* bank = SoundController_Foot::live()) bank->TapOnWoundSound();
    blackImage->game_object().set_active(true);
    engine::iTween::move_to(*zoomScreen, {{"position", engine::Vector3{0, 0, 0}},
                                          {"time", 0.8f},
                                          {"easetype", engine::EaseType::Spring},
                                          {"islocal", true}});
    // The sequence starts together with the 0.8 s zoom, so its 1.5 s wait brings the tray about
    // 0.7 s after the zoom ends.
    start_sequence("TrayBack");
}

engine::Sequence ZoomScreenScript::TrayBack() {
    co_await engine::Wait{1.5f};
    toolController->TrayAnimation();
    hintController->HintDisable(*hint);
}

void ZoomScreenScript::register_type() {
    engine::Registry::instance()
        .add<ZoomScreenScript>("FootSurgery_Module.ZoomScreenScript")
        .field("zoomScreen", &ZoomScreenScript::zoomScreen)
        .field("blackImage", &ZoomScreenScript::blackImage)
        .field("toolController", &ZoomScreenScript::toolController)
        .field("hintController", &ZoomScreenScript::hintController)
        .field("hint", &ZoomScreenScript::hint)
        .method("OnClick", &ZoomScreenScript::OnClick)
        .sequence("TrayBack", &ZoomScreenScript::TrayBack);
}

}  // namespace FootSurgery_Module
