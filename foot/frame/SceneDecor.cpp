/*
 * Drives two timed image effects, each from a sequence started in Start. The blink effect is split
 * in two: an endless outer loop draws the count and the rest, and launches a short inner sequence
 * that shows the eye frames. The smell effect is one loop that swings the alpha until a flag, set
 * from outside, makes it fade out and end.
 */
#include "foot/frame/SceneDecor.h"

#include "engine/Random.h"
#include "engine/Reflection.h"

namespace FootSurgery_Module {

void NurseScript::Start() {
    start_sequence("BlinkCycle");
}

engine::Sequence NurseScript::BlinkCycle() {
    for (;;) {
        // The upper bound is excluded, so both draws give 1 or 2.
        randomNoOfTimeEyeBlink = engine::Random::range(1, 3);
        delayForBlink = engine::Random::range(1, 3);
        // The blink isn't awaited: it runs 0.4 s beside this loop, so a rest of 1 s leaves 0.6 s
        // between blinks. The 1 s wait before a second blink keeps the two from overlapping on the
        // same image.
        start_sequence("Blink");
        if (randomNoOfTimeEyeBlink == 2) {
            co_await engine::Wait{1};
            start_sequence("Blink");
        }
        co_await engine::Wait{static_cast<float>(delayForBlink)};
    }
}

engine::Sequence NurseScript::Blink() {
    eyes->set_enabled(true);
    if (!eyesSprite.empty()) eyes->sprite = eyesSprite[0];
    co_await engine::Wait{0.2f};
    if (eyesSprite.size() > 1) eyes->sprite = eyesSprite[1];
    co_await engine::Wait{0.2f};
    eyes->set_enabled(false);
}

void NurseScript::register_type() {
    engine::Registry::instance()
        .add<NurseScript>("FootSurgery_Module.NurseScript")
        .field("eyes", &NurseScript::eyes)
        .field("eyesSprite", &NurseScript::eyesSprite)
        .sequence("BlinkCycle", &NurseScript::BlinkCycle)
        .sequence("Blink", &NurseScript::Blink);
}

void SmellAnimation::Start() {
    temp = get_component<engine::Image>();
    start_sequence("Pulse");
}

void SmellAnimation::SetBoolTrue() {
    isSmellFade = true;
}

engine::Sequence SmellAnimation::Pulse() {
    for (;;) {
        // The flag is read once per round, and a round lasts 0.5 + 1 + 0.5 + 1 = 3 s, so the fade
        // can begin up to 3 s after SetBoolTrue.
        if (isSmellFade) {
            temp->cross_fade_alpha(0, 1, false);
            co_return;
        }
        co_await engine::Wait{0.5f};
        temp->cross_fade_alpha(0.5f, 1, false);
        co_await engine::Wait{1};
        co_await engine::Wait{0.5f};
        temp->cross_fade_alpha(1, 1, false);
        co_await engine::Wait{1};
    }
}

void SmellAnimation::register_type() {
    engine::Registry::instance()
        .add<SmellAnimation>("FootSurgery_Module.SmellAnimation")
        .method("SetBoolTrue", &SmellAnimation::SetBoolTrue)
        .sequence("Pulse", &SmellAnimation::Pulse);
}

}  // namespace FootSurgery_Module
