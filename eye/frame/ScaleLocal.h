#pragma once

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/iTween.h"

namespace eye {

// Scales an object evenly in its parent's space, as the eye's tools pop and shrink.
inline void scale_local(engine::GameObject& go, float to, float time,
                        engine::EaseType ease = engine::kDefaultEase) {
    engine::iTween::scale_to(
        go, {{"scale", engine::Vector3{to, to, to}}, {"time", time}, {"islocal", true}, {"easetype", ease}});
}

}  // namespace eye
