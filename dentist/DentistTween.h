#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

// The dentist's tweens: every move, turn and scale is in local space unless a caller says otherwise.
namespace dentist {

void move_local(engine::GameObject& go, const engine::Vector3& to, float time,
                engine::EaseType ease = engine::kDefaultEase);
void rotate_local(engine::GameObject& go, const engine::Vector3& to, float time,
                  engine::EaseType ease = engine::kDefaultEase);
void scale_local(engine::GameObject& go, const engine::Vector3& to, float time,
                 engine::EaseType ease = engine::kDefaultEase);
inline engine::Vector3 uniform(float s) {
    return {s, s, s};
}

}  // namespace dentist
