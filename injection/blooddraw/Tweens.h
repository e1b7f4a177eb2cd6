#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Image.h"

namespace Injection_Module {

// The tween library's moves as this hospital writes them: local, with an ease (the library's default when
// none is named) and an optional delay.
inline void move_local(engine::GameObject& o, const engine::Vector3& to, float time,
                       engine::EaseType ease = engine::EaseType::Linear, float delay = 0) {
    engine::iTween::move_to(
        o, {{"position", to}, {"time", time}, {"delay", delay}, {"easetype", ease}, {"islocal", true}});
}

inline void scale_local(engine::GameObject& o, const engine::Vector3& to, float time,
                        engine::EaseType ease = engine::EaseType::Linear, bool realTime = false,
                        float delay = 0) {
    engine::iTween::scale_to(o, {{"scale", to},
                                 {"time", time},
                                 {"delay", delay},
                                 {"easetype", ease},
                                 {"islocal", true},
                                 {"ignoretimescale", realTime}});
}

inline void turn_local_z(engine::GameObject& o, float z, float time,
                         engine::EaseType ease = engine::EaseType::Linear) {
    engine::iTween::rotate_to(
        o, {{"rotation", engine::Vector3{0, 0, z}}, {"time", time}, {"easetype", ease}, {"islocal", true}});
}

// The endless ping-pong scale that marks what to touch next.
inline void pulse_scale(engine::GameObject& o, const engine::Vector3& to, float time,
                        engine::EaseType ease = engine::EaseType::Linear) {
    engine::iTween::scale_to(
        o, {{"scale", to}, {"time", time}, {"easetype", ease}, {"looptype", engine::LoopType::PingPong}});
}

// Fades an object's image, when it has one, in real time.
inline void fadeImage(engine::GameObject* o, float alpha, float time) {
    if (auto* image = o ? o->get_component<engine::Image>() : nullptr)
        image->cross_fade_alpha(alpha, time, true);
}

inline engine::Vector3 unit(float s) {
    return {s, s, s};
}

}  // namespace Injection_Module
