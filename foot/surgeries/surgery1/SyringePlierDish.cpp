/*
 * Runs a syringe, a plier and a dish, each of which counts its steps and then passes play on. The
 * two tools share a path: reaching a target fixes the tool there, a timed sequence opens the taps,
 * taps advance a counter, and the last one parks the tool and leads to HandOver. The dish has no
 * taps: it counts the objects laid in it and calls ToolChange itself. Sequences overlap with
 * further taps, so finishing lets each tool's ending start once.
 */
#include "foot/surgeries/surgery1/SyringePlierDish.h"

#include <algorithm>

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "foot/surgeries/surgery1/ExtractionTools.h"

namespace FootSurgery_Module {

using Sprites = std::vector<engine::Sprite>;
using ToolRef = engine::Ref<engine::GameObject>;

// ---- syringe

InjectionScript::InjectionScript() : TapTool({0, 15, 0}) {}

// The parent is changed before the local position is set, because (-66, 360) is measured from the
// target's parent. A target without a parent leaves the syringe where it hangs, and the offset
// then counts from there.
void InjectionScript::on_target(engine::Collider2D& target) {
    lock();
    setOwnCollider(false);
    if (engine::Transform* parent = target.transform().parent()) transform().set_parent(parent, true);
    hide_hint();
    if (hintToClick) hintController->HintEnable(*hintToClick);
    transform().set_local_position({-66, 360, 0});
    play(&SoundController_Foot::InjectionInsertSound);
    start_sequence("BoolEnable");
    currentCollider = &target;
}

// Started on arrival and again after each counted tap, so half a second passes before the first
// tap and between taps.
engine::Sequence InjectionScript::BoolEnable() {
    co_await engine::Wait{0.5f};
    tapsOpen = true;
}

void InjectionScript::on_tap() {
    // Two taps count, each taking 0.5 off every axis: a scale of 2 goes to 1.5 and then to 1.
    // initialScale is overwritten each time, so it holds the scale before the latest tap.
    if (i <= 1) {
        engine::Transform& p = pimple->transform();
        initialScale = p.local_scale();
        p.set_local_scale(initialScale - engine::Vector3{0.5f, 0.5f, 0.5f});
        tapsOpen = false;
        if (static_cast<size_t>(i) < injectionRefill.size())
            set_picture(image(), injectionRefill[static_cast<size_t>(i)], nativeSize);
        play(&SoundController_Foot::InjectionSuckSound);
        ++i;
        // This also runs after the second tap and reopens the taps when the syringe is already
        // leaving.
        start_sequence("BoolEnable");
    }
    // Taps on the syringe in the tray must not hand over a second time.
    if (i != 2 || finishing) return;
    finishing = true;
    lock();
    transform().set_parent(&tray->transform(), true);
    transform().set_local_euler_angles({0, 0, 70});
    slideHome();
    if (hintToClick) hintController->HintDisable(*hintToClick);
    start_sequence("FinishTool");
}

engine::Sequence InjectionScript::FinishTool() {
    if (currentCollider) gameManager->EnableParticle(currentCollider->game_object());
    slideHome();
    co_await engine::Wait{1};
    HandOver();
}

void InjectionScript::register_type() {
    engine::Registry::instance()
        .add<InjectionScript>("FootSurgery_Module.InjectionScript")
        .base<TapTool>()
        .field("pimple", &InjectionScript::pimple)
        .field("tray", &InjectionScript::tray)
        .field("injectionRefill", &InjectionScript::injectionRefill)
        .field<ToolRef>("shower", &InjectionScript::nextTool)
        .sequence("BoolEnable", &InjectionScript::BoolEnable)
        .sequence("FinishTool", &InjectionScript::FinishTool);
}

// ---- plier

PlierScript::PlierScript() : TapTool({1, 6, 0}) {
    nativeSize = true;
}

// The screw reference is also the latch: it is never cleared, so later targets are ignored.
void PlierScript::on_target(engine::Collider2D& target) {
    if (screw) return;
    screw = &target;
    target.set_enabled(false);
    if (auto* look = target.get_component<engine::Image>()) look->set_enabled(false);
    hide_hint();
    if (hintToClick) hintController->HintEnable(*hintToClick);
    detach();
    lock();
    placeUnder(target.game_object(), {108, 80, 0});
    play(&SoundController_Foot::PlateObjectsSound);
    start_sequence(ScrewAnim(&target));
}

void PlierScript::OnClick(engine::Collider2D* coll) {
    if (!tapsOpen) return;
    start_sequence(ScrewAnim(coll ? engine::Ref<engine::Collider2D>(coll) : screw));
}

void PlierScript::on_tap() {
    start_sequence(ScrewAnim(screw));
}

// Plays one turn; count rises only after the wait. One after another, the turns show pictures 0,
// 1, 2 and 3, the last three shift the plier by (-8, 8) each, and the fourth brings count to 4 and
// starts the ending.
engine::Sequence PlierScript::ScrewAnim(engine::Ref<engine::Collider2D> coll) {
    if (count != 0) transform().set_local_position(transform().local_position() + engine::Vector3{-8, 8, 0});
    engine::Image& grip = plier ? *plier : image();
    // With two pictures the turns show 0, 1, 1, 1. The empty test must come first, since size() -
    // 1 would wrap round at zero.
    if (!screwSprite.empty())
        set_picture(grip, screwSprite[std::min(static_cast<size_t>(count), screwSprite.size() - 1)], true);
    play(&SoundController_Foot::TapAndNailOutSound);
    if (cameraShake) cameraShake->PlayTween();
    co_await engine::Wait{1};
    tapsOpen = true;
    if (++count < 4) co_return;
    tapsOpen = false;
    // Taps during a turn start turns of their own; only the first to reach the last turn ends the tool.
    if (finishing) co_return;
    finishing = true;
    start_sequence(FinishTool(coll));
}

// The collider is passed by value so that the coroutine holds its own reference across the waits.
engine::Sequence PlierScript::FinishTool(engine::Ref<engine::Collider2D> other) {
    co_await engine::Wait{0.5f};
    transform().set_parent(&tray->transform(), true);
    transform().set_local_euler_angles({0, 0, -52});
    slideTo(FinalPos2);
    if (hintToClick) hintController->HintDisable(*hintToClick);
    if (other) gameManager->EnableParticle(other->game_object());
    if (engine::Transform* above = tray->transform().parent())
        gameManager->finishParticles->transform().set_parent(above, true);
    react(Emotion::Sad);
    co_await engine::Wait{1};
    HandOver();
}

void PlierScript::register_type() {
    engine::Registry::instance()
        .add<PlierScript>("FootSurgery_Module.PlierScript")
        .base<TapTool>()
        .field("FinalPos2", &PlierScript::FinalPos2)
        .field("screwSprite", &PlierScript::screwSprite)
        .field("plier", &PlierScript::plier)
        .field("tray", &PlierScript::tray)
        .field("cameraShake", &PlierScript::cameraShake)
        .field<Sprites>("pliers", &PlierScript::sprites)
        .field<ToolRef>("tube", &PlierScript::nextTool)
        .method("OnClick", &PlierScript::OnClick);
}

// ---- dirt dish

void PlateCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("Dirt")) return;
    // Objects fill the positions in order of arrival; with two positions the third object shares
    // the second one.
    engine::Vector3 place;
    if (!dirtPositions.empty())
        place = dirtPositions[std::min(static_cast<size_t>(count), dirtPositions.size() - 1)];
    engine::GameObject& object = other.game_object();
    lay(object, place, {0.5f, 0.5f, 0.5f});
    object.transform().set_local_euler_angles({0, 0, -74});
    if (_TweezerScript) _TweezerScript->picked = false;
    if (auto* bank = SoundController_Foot::live()) bank->PlateObjectsSound();
    // The test is for exactly 3, so a fourth object is still laid down but does not start the
    // ending again.
    if (++count != 3) return;
    if (auto* slide = get_component<engine::TweenPosition>()) slide->play_reverse();
    start_sequence("TweezerPosition");
}

// The tag is changed before the first wait, so it holds during the whole trip. The slide starts
// after one second and takes 0.25, so it is over well before ToolChange at two seconds.
engine::Sequence PlateCollision::TweezerPosition() {
    tweezer->set_tag("NotMove");
    co_await engine::Wait{1};
    engine::iTween::move_to(
        *tweezer,
        {{"position", FinalPos}, {"time", 0.25f}, {"easetype", engine::EaseType::Linear}, {"islocal", true}});
    co_await engine::Wait{1};
    toolController->ToolChange(*tweezer, *plier);
}

void PlateCollision::register_type() {
    engine::Registry::instance()
        .add<PlateCollision>("FootSurgery_Module.PlateCollision")
        .field("_TweezerScript", &PlateCollision::_TweezerScript)
        .field("count", &PlateCollision::count)
        .field("toolController", &PlateCollision::toolController)
        .field("tweezer", &PlateCollision::tweezer)
        .field("plier", &PlateCollision::plier)
        .field("dirtPositions", &PlateCollision::dirtPositions)
        .field("FinalPos", &PlateCollision::FinalPos)
        .sequence("TweezerPosition", &PlateCollision::TweezerPosition);
}

}  // namespace FootSurgery_Module
