/*
 * Carries a tool between its tray slot and a target by reparenting it and tweening local
 * positions. The slot is remembered in findParts, before attachTo can change the parent, so
 * returnToSlot still knows where to go.
 */
#include "heart/HeartTool.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

HeartTool::HeartTool() {
    followOffset = {-150, 150};
    lockedTag = "Untagged";
}

void HeartTool::findParts() {
    trayPicture = get_component<engine::Image>();
    // A tool without a child stops here with a missing reference, before the slot and the sound
    // bank are set.
    handPicture = &heart::child(game_object(), 0);
    bottom_tray = &heart::parent(game_object());
    _sc = engine::find_object_of_type<SoundController>();
}

void HeartTool::attachTo(engine::GameObject& target) {
    lock();
    move_under(target);
    setColliderEnabled(false);
}

void HeartTool::setColliderEnabled(bool on) {
    heart::need<engine::BoxCollider2D>(game_object()).set_enabled(on);
}

void HeartTool::hideHandHint() {
    if (engine::GameObject* hint = engine::Engine::current().find_with_tag("Hath")) hint->set_active(false);
}

void HeartTool::returnToSlot(float time) {
    // Comes before the tween, because home is a position in the slot's space.
    move_under(*bottom_tray);
    transform().set_as_last_sibling();
    heart::move_local(game_object(), home, time);
}

// The default delay of 0.26 s just outlasts returnToSlot's default glide of 0.25 s; with both
// defaults the slide ends after 0.51 s.
void HeartTool::slideOut(float time, float delay) {
    heart::move_local(game_object(), {500, 0, 0}, time, engine::EaseType::EaseInBack, delay);
}

void HeartTool::set_pulse(bool on) {
    heart::need<engine::TweenScale>(game_object()).set_enabled(on);
}

void HeartTool::register_type() {
    engine::Registry::instance()
        .add<HeartTool>("heart.HeartTool")
        .base<kit::DragTool>()
        .field<engine::Vector3>("returnPosition", &HeartTool::home)
        .method<void>("ChangeImages", &HeartTool::ShowTrayPicture);
}

}  // namespace heart
