#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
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
// The pop of a placed thing: 1.3 and back to 1, 0.15 s each, 0.13 s apart (awaited).
engine::Sequence pop(engine::GameObject& what);

}  // namespace dentist
