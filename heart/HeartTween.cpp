/*
 * Wraps iTween's named-argument calls behind typed parameters, and builds the swing from a
 * TweenRotation component instead.
 */
#include "heart/HeartTween.h"

#include "engine/tween/iTween.h"

namespace heart {

void move_local(engine::GameObject& go, const engine::Vector3& position, float time, engine::EaseType ease,
                float delay) {
    // Without islocal the position would be read in world space.
    engine::iTween::move_to(
        go,
        {{"position", position}, {"time", time}, {"delay", delay}, {"easetype", ease}, {"islocal", true}});
}

void scale_to(engine::GameObject& go, const engine::Vector3& scale, float time, engine::EaseType ease,
              float delay) {
    engine::iTween::scale_to(go, {{"scale", scale}, {"time", time}, {"delay", delay}, {"easetype", ease}});
}

// Sets x and y to 0 as well: an angle of 90 turns to (0, 0, 90).
void rotate_local_z(engine::GameObject& go, float angle, float time, engine::EaseType ease) {
    engine::iTween::rotate_to(
        go,
        {{"rotation", engine::Vector3{0, 0, angle}}, {"time", time}, {"easetype", ease}, {"islocal", true}});
}

// Adds a new component per call, so a second call puts a second swing on the same object.
engine::TweenRotation& add_swing(engine::GameObject& go, float angle) {
    auto& swing = go.add_component<engine::TweenRotation>();
    swing.from = {0, 0, 0};
    swing.to = {0, 0, angle};
    swing.duration = 0.2f;
    swing.style = engine::TweenStyle::PingPong;
    return swing;
}

}  // namespace heart
