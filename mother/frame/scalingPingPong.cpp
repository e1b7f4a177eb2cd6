/*
 * Bounces a given object: `begin` stores it and makes sure it carries a scale tween, then an
 * invoke starts the sequence that sets the tween up, lets it run and destroys it.
 */
#include "mother/frame/scalingPingPong.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenScale.h"

namespace Mother_Module {

void scalingPingPong::begin(engine::GameObject* targetGO) {
    if (!targetGO) return;
    AnimatedGO = targetGO;
    // A tween the object already carries is taken over, and it too is destroyed at the end.
    if (!targetGO->get_component<engine::TweenScale>())
        targetGO->add_component<engine::TweenScale>().set_enabled(false);
    invoke("PlayScalingPingPongStart", 0);
}

void scalingPingPong::PlayScalingPingPongStart() {
    // The target goes in as an argument, so a later `begin` does not redirect a bounce already
    // running.
    start_sequence("PlayScalingPingPong", engine::ObjectRef(AnimatedGO.get()));
}

engine::Sequence scalingPingPong::PlayScalingPingPong(engine::GameObject* target) {
    engine::Ref<engine::GameObject> object(target);
    co_await engine::Wait{0.01f};
    engine::Ref<engine::TweenScale> tween(object->get_component<engine::TweenScale>());
    tween->from = {1, 1, 1};
    tween->to = {1.1f, 1.1f, 1.1f};
    tween->duration = 0.15f;
    tween->style = engine::TweenStyle::PingPong;
    tween->set_enabled(true);
    // At 0.15 s a leg this is four legs, up and down twice, so the scale is back near 1 when the
    // tween stops.
    co_await engine::Wait{0.6f};
    tween->set_enabled(false);
    engine::destroy(tween.get());
}

void scalingPingPong::register_type() {
    engine::Registry::instance()
        .add<scalingPingPong>("Mother_Module.scalingPingPong")
        .method("begin", &scalingPingPong::begin)
        .method("PlayScalingPingPongStart", &scalingPingPong::PlayScalingPingPongStart)
        .sequence("PlayScalingPingPong", &scalingPingPong::PlayScalingPingPong);
}

}  // namespace Mother_Module
