#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace dentist {

// The dentist's tweens: every move, turn and scale is in local space unless a caller says otherwise.

void move_local(engine::GameObject& go, const engine::Vector3& to, float time,
                engine::EaseType ease = engine::kDefaultEase);
void rotate_local(engine::GameObject& go, const engine::Vector3& to, float time,
                  engine::EaseType ease = engine::kDefaultEase);
void scale_local(engine::GameObject& go, const engine::Vector3& to, float time,
                 engine::EaseType ease = engine::kDefaultEase);
inline engine::Vector3 uniform(float s) {
    return {s, s, s};
}
// The pop of a placed thing: up to 1.3, a pause, back to 1, a pause (awaited).
struct PopTimes {
    float up = 0.15f;
    float hold = 0.13f;
    float down = 0.15f;
    float after = 0.13f;
    engine::EaseType ease = engine::EaseType::Linear;
};
engine::Sequence pop(engine::GameObject& what, PopTimes times = {});
// Two looks in turn on an image, `each` seconds apart, while `running` holds at the start of each pair.
// The looks and the flag are the caller's own members: awaiting this builds no temporaries (GCC 12 would
// destroy them twice).
engine::Sequence flip_looks(engine::Image* image, const std::string& first, const std::string& second,
                            float each, const bool& running);

}  // namespace dentist
