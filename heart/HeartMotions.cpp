/*
 * Builds timed motions as coroutines: a tween call starts a motion and returns at once, and the
 * waits between calls set the rhythm. The parameters are taken by value, so they live on in the
 * coroutine across the waits.
 */
#include "heart/HeartMotions.h"

#include "engine/tween/iTween.h"
#include "heart/HeartTween.h"

namespace heart {

engine::Sequence hand_hint(engine::Ref<engine::GameObject> hint, engine::Ref<engine::GameObject> start,
                           engine::Ref<engine::GameObject> pointer) {
    engine::iTween::move_from(*hint, start->transform().position(), 0.2f);
    // Outlasts the 0.2 s glide, so the loop below starts from the resting place.
    co_await engine::Wait{1};
    hint->set_active(true);
    engine::iTween::move_to(*hint, {{"position", pointer->transform().position()},
                                    {"speed", 5.0f},
                                    {"easetype", engine::EaseType::Linear},
                                    {"looptype", engine::LoopType::Loop}});
}

engine::Sequence pop(engine::Ref<engine::GameObject> target, engine::Vector3 big, engine::Vector3 back,
                     float hold, float after) {
    scale_to(*target, big, 0.15f, engine::EaseType::Linear);
    // Counts from the start of the growth: a hold of 0.5 leaves 0.35 s at full size.
    co_await engine::Wait{hold};
    scale_to(*target, back, 0.15f, engine::EaseType::Linear);
    if (after > 0) co_await engine::Wait{after};
}

// The image must already be enabled; 4 rounds take 1.6 s, with the last fade still running.
engine::Sequence blink(engine::Ref<engine::Image> image, int rounds) {
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        co_await engine::Wait{0.2f};
        image->cross_fade_alpha(1, 0.15f, true);
        co_await engine::Wait{0.2f};
        image->cross_fade_alpha(0, 0.15f, true);
    }
}

engine::Sequence flip_sprites(engine::Ref<engine::Image> image, std::vector<Frame> frames, float step,
                              int rounds) {
    // With no frames and endless rounds the loop would never reach a wait and would hang.
    if (frames.empty()) co_return;
    for (int round = 0; rounds < 0 || round < rounds; ++round) {
        for (const Frame& frame : frames) {
            if (frame.sprite) image->sprite = frame.sprite;
            if (frame.switchOn) image->set_enabled(true);
            co_await engine::Wait{step};
        }
    }
}

}  // namespace heart
