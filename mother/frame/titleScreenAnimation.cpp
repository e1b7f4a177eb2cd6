/*
 * Plays the menu's opening as one sequence of fixed waits, each followed by switching tweens on or
 * off. No step waits for a tween to end, so changing one delay shifts everything after it, while
 * an empty reference or an object without the tween is skipped and the timing stays.
 */
#include "mother/frame/titleScreenAnimation.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"

namespace Mother_Module {

namespace {

// An object may carry more than one kind of tween, so the caller names the one to switch.
template <class Tween>
void enable(engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* tween = object ? object->get_component<Tween>() : nullptr) tween->set_enabled(on);
}

}  // namespace

engine::Sequence titleScreenAnimation::bringInStuff() {
    co_await engine::Wait{0.3f};
    enable<engine::TweenScale>(Bed, true);
    co_await engine::Wait{0.043f};
    enable<engine::TweenPosition>(Doctor, true);
    co_await engine::Wait{0.07f};
    enable<engine::TweenPosition>(Nurse, true);
    co_await engine::Wait{0.43f};
    enable<engine::TweenScale>(Title, true);
    co_await engine::Wait{0.3501f};
    // The title's tween is the one that is switched off again, wherever its scale is by then.
    enable<engine::TweenScale>(Title, false);
    co_await engine::Wait{0.22f};
    // The three buttons start together, about 1.41 s after the sequence began.
    enable<engine::TweenScale>(button1, true);
    enable<engine::TweenScale>(button2, true);
    enable<engine::TweenScale>(button3, true);
}

void titleScreenAnimation::register_type() {
    engine::Registry::instance()
        .add<titleScreenAnimation>("Mother_Module.titleScreenAnimation")
        .field("Bed", &titleScreenAnimation::Bed)
        .field("Doctor", &titleScreenAnimation::Doctor)
        .field("Nurse", &titleScreenAnimation::Nurse)
        .field("Title", &titleScreenAnimation::Title)
        .field("button1", &titleScreenAnimation::button1)
        .field("button2", &titleScreenAnimation::button2)
        .field("button3", &titleScreenAnimation::button3)
        .sequence("bringInStuff", &titleScreenAnimation::bringInStuff);
}

}  // namespace Mother_Module
