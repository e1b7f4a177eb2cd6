/*
 * Plays a sound and hops a list of letters one by one, using a short-lived position tween for each
 * move. A repeating call starts the sequence, which waits out each move before the next.
 */
#include "kit/HoppingLetters.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"

namespace kit {

void HoppingLetters::Start() {
    sound_ = get_component<engine::AudioSource>();
    invoke_repeating("playAnimationStart", 1, 2.2f);
}

void HoppingLetters::playAnimationStart() {
    start_sequence("playAnimation");
}

// A letter takes about 0.11 s, so ten letters with the opening wait need about 1.2 s of the 2.2 s
// repeat.
engine::Sequence HoppingLetters::playAnimation() {
    co_await engine::Wait{0.1f};
    if (sound_) sound_->play();
    for (size_t i = 0; i < letters.size(); ++i) {
        engine::Ref<engine::GameObject> letter = letters[i];
        for (int step = 0; step < 2 && letter; ++step) {
            bool up = step == 0;
            engine::Vector3 at = letter->transform().local_position();
            engine::Ref<engine::TweenPosition> hop(&letter->add_component<engine::TweenPosition>());
            hop->from = at;
            hop->to = {at.x, up ? at.y + 12 : 0, at.z};
            hop->duration = 0.05f;
            hop->reset_to_beginning();
            hop->play_forward();
            co_await engine::Wait{0.05f};
            // The letter may have gone during the wait and taken its tween along, so the reference
            // is tested first.
            if (hop) engine::destroy(hop.get());
            if (up) co_await engine::Wait{0.01f};
        }
    }
}

void HoppingLetters::register_type() {
    engine::Registry::instance()
        .add<HoppingLetters>("kit.HoppingLetters")
        .field("letters", &HoppingLetters::letters)
        .method("playAnimationStart", &HoppingLetters::playAnimationStart)
        .sequence("playAnimation", &HoppingLetters::playAnimation);
}

}  // namespace kit
