/*
 * Carries a bar tool through its round: picked up, attached to a target, returned to the tray.
 * Picking up sets isBegin, which may_follow() needs together with canMove and an open gate.
 * attach() clears both flags, and return_to_tray() leaves canMove off, so a subclass must turn it
 * on again before the next drag.
 */
#include "dentist/DentistTool.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/RectTransform.h"
#include "kit/MyConstants.h"

namespace dentist {

DentistBarTool::DentistBarTool() {
    returnTime = 0.4f;
    lockedTag.clear();
}

void DentistBarTool::Awake() {
    imgOfTool = get_component<engine::Image>();
    // A pulse or collider that is already set is kept; the search on the tool's own object only
    // fills a gap.
    if (!pulse) pulse = get_component<engine::TweenScale>();
    if (!handCollider) handCollider = get_component<engine::Collider2D>();
    home = transform().local_position();
    trayParent = stationaryParent;
}

void DentistBarTool::EnableTween() {
    set_pulse(true);
}

void DentistBarTool::set_look(const std::string& path) {
    // An empty path keeps the current picture.
    if (imgOfTool && !path.empty()) imgOfTool->sprite = engine::Sprite::placeholder(path);
}

void DentistBarTool::set_pivot(const engine::Vector2& pivot) {
    // Only a RectTransform has a pivot; with a plain transform nothing happens.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->set_pivot(pivot);
}

void DentistBarTool::ShowHandPicture() {
    set_look(movableSprite);
    set_pivot(handPivot);
}

void DentistBarTool::ShowTrayPicture() {
    set_look(stationarySprite);
    set_pivot({0.5f, 0.5f});
}

void DentistBarTool::show_hint() {
    set_active(hint, true);
}

void DentistBarTool::hide_hint() {
    set_active(hint, false);
}

void DentistBarTool::on_pick_up() {
    // The pulse works on the scale, so the tool may be caught in mid-swing.
    transform().set_local_scale({1, 1, 1});
    // Set before follow_pointer(), because may_follow() says no until then.
    isBegin = true;
    follow_pointer();
}

void DentistBarTool::attach(engine::Collider2D& target) {
    if (moveableParent) move_under(*moveableParent);
    canMove = false;
    isBegin = false;
    forget_hold();
    hide_hint();
    // With its collider off, the target cannot be touched a second time.
    target.set_enabled(false);
}

void DentistBarTool::return_to_tray(float time, engine::EaseType ease) {
    // The turn always takes 0.5 seconds, whatever `time` is: a 0.4 second move arrives 0.1 seconds
    // before the turn ends.
    dentist::rotate_local(game_object(), {0, 0, 0}, 0.5f);
    // The parent changes before the move, because home is a local position and would mean another
    // place under the working parent.
    if (stationaryParent) move_under(*stationaryParent);
    set_pivot({0.5f, 0.5f});
    dentist::move_local(game_object(), home, time, ease);
    ShowTrayPicture();
    if (handCollider) handCollider->set_enabled(false);
}

SoundController_Dentist* DentistBarTool::bank() const {
    return SoundController_Dentist::live();
}

void DentistBarTool::register_type() {
    using T = DentistBarTool;
    engine::Registry::instance()
        .add<T>("dentist.DentistBarTool")
        .base<kit::DragTool>()
        .field("moveableParent", &T::moveableParent)
        .field("stationaryParent", &T::stationaryParent)
        .field("finishParticle", &T::finishParticle)
        .field("hint", &T::hint)
        .field("canMove", &T::canMove)
        .field("movableSprite", &T::movableSprite)
        .field("stationarySprite", &T::stationarySprite)
        .field("handPivot", &T::handPivot)
        .method("ObjectPointerDown", &T::ObjectPointerDown)
        .method("ObjectBeginDrag", &T::ObjectBeginDrag)
        .method("ObjectDrag", &T::ObjectDrag)
        .method("ObjectEndDrag", &T::ObjectEndDrag)
        .method("ObjectPointerUp", &T::ObjectPointerUp)
        .method("EnableTween", &T::EnableTween);
}

}  // namespace dentist
