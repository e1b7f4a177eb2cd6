/*
 * Plays a talking character as timed sequences: Awake starts Talk, which moves the mouth until the
 * typewriter is done. Exit then follows by itself if autoContinue is set, or else when GoOut is
 * called.
 */
#include "kit/CharacterSpeakingAnim.h"

#include "engine/tween/iTween.h"

namespace kit {

void CharacterSpeakingAnim::Awake() {
    start_sequence(Talk());
}

void CharacterSpeakingAnim::GoOut() {
    start_sequence(Exit());
}

engine::Sequence CharacterSpeakingAnim::Talk() {
    co_await engine::Wait{0.75f};
    whooshSound->play();
    if (expressions.empty()) {
        // Without mouth frames a pass would never wait: just wait for the text.
        co_await engine::Until{[this] { return typewriter->IsCompleted; }};
    }
    // Completion is checked only between passes, so with four frames the mouth can move for up to
    // 0.6 seconds after the text ends.
    while (!expressions.empty() && !typewriter->IsCompleted) {
        for (auto& mouth : expressions) {
            mouth->set_enabled(true);
            co_await engine::Wait{0.15f};
            mouth->set_enabled(false);
        }
        // Leaves the first mouth showing when the loop ends.
        expressions[0]->set_enabled(true);
    }
    if (!autoContinue) co_return;
    co_await Exit();
}

engine::Sequence CharacterSpeakingAnim::Exit() {
    engine::iTween::scale_to(
        *chatBox,
        {{"scale", engine::Vector3::zero()}, {"time", 0.7f}, {"easetype", engine::EaseType::EaseInBack}});
    // The character sets off 0.3 seconds into the chat box's 0.7 second shrink, so the two
    // overlap.
    co_await engine::Wait{0.3f};
    engine::iTween::move_to(*character, {{"position", engine::Vector3{-640, -332, -1}},
                                         {"time", 0.7f},
                                         {"easetype", engine::EaseType::EaseInBack},
                                         {"islocal", true}});
    whooshSound->play();
}

}  // namespace kit
