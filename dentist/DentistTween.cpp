/*
 * Wraps iTween calls in local-space helpers and builds two awaitable sequences. The helpers start
 * a tween and return at once, so a sequence is paced by its own waits alone.
 */
#include "dentist/DentistTween.h"

#include "engine/Ref.h"
#include "engine/tween/iTween.h"

namespace dentist {

void move_local(engine::GameObject& go, const engine::Vector3& to, float time, engine::EaseType ease) {
    engine::iTween::move_to(go, {{"position", to}, {"time", time}, {"easetype", ease}, {"islocal", true}});
}

void rotate_local(engine::GameObject& go, const engine::Vector3& to, float time, engine::EaseType ease) {
    engine::iTween::rotate_to(go, {{"rotation", to}, {"time", time}, {"easetype", ease}, {"islocal", true}});
}

void scale_local(engine::GameObject& go, const engine::Vector3& to, float time, engine::EaseType ease) {
    engine::iTween::scale_to(go, {{"scale", to}, {"time", time}, {"easetype", ease}});
}

engine::Sequence pop(engine::GameObject& what, PopTimes times) {
    engine::Ref<engine::GameObject> target(&what);
    scale_local(*target, uniform(1.3f), times.up, times.ease);
    // The wait runs alongside the tween: by default the shrink starts at 0.13 seconds, pop() ends
    // at 0.26 and the shrink at 0.28.
    co_await engine::Wait{times.hold};
    // The object may have been destroyed during the wait.
    if (target) scale_local(*target, uniform(1), times.down, times.ease);
    co_await engine::Wait{times.after};
}

engine::Sequence flip_looks(engine::Image* picture, const std::string& first, const std::string& second,
                            float each, const bool& running) {
    engine::Ref<engine::Image> image(picture);
    // The flag is read only here, so a pair once begun is finished and the image ends on the
    // second look.
    while (running) {
        if (image) image->sprite = engine::Sprite::placeholder(first);
        co_await engine::Wait{each};
        if (image) image->sprite = engine::Sprite::placeholder(second);
        co_await engine::Wait{each};
    }
}

}  // namespace dentist
