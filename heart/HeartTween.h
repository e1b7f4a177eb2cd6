#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRotation.h"

// The few tween calls the heart family makes over and over, on local values.
namespace heart {

void move_local(engine::GameObject& go, const engine::Vector3& position, float time,
                engine::EaseType ease = engine::kDefaultEase, float delay = 0);
void scale_to(engine::GameObject& go, const engine::Vector3& scale, float time,
              engine::EaseType ease = engine::kDefaultEase, float delay = 0);
// Turns to a local z angle in degrees.
void rotate_local_z(engine::GameObject& go, float angle, float time,
                    engine::EaseType ease = engine::kDefaultEase);

// A blade or jaw that swings from a z angle of 0 to `angle` and back, 0.2 s each way, until its tween
// component is destroyed.
engine::TweenRotation& add_swing(engine::GameObject& go, float angle);

}  // namespace heart
