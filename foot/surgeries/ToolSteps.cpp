/*
 * Two timed steps for tool sequences: play a tween forward, wait half a second, play it back,
 * skipping a missing tween and staying silent when no sound controller is live.
 */
#include "foot/surgeries/ToolSteps.h"

#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "foot/SoundController_Foot.h"

namespace FootSurgery_Module {

engine::Sequence sprayPuff(engine::Ref<engine::GameObject> cap, engine::Ref<engine::ParticleSystem> cloud) {
    auto* press = cap ? cap->get_component<engine::TweenPosition>() : nullptr;
    if (press) press->play_forward();
    cloud->play();
    if (SoundController_Foot* bank = SoundController_Foot::live()) bank->SpraySound();
    co_await engine::Wait{0.5f};
    if (press) press->play_reverse();
}

engine::Sequence pressStapler(engine::Ref<engine::GameObject> part) {
    auto* press = part->get_component<engine::TweenRotation>();
    if (press) press->play_forward();
    co_await engine::Wait{0.5f};
    if (press) press->play_reverse();
    // The reverse tween is not waited for, so an awaiting caller resumes while the part may still
    // be moving back.
    if (SoundController_Foot* bank = SoundController_Foot::live()) bank->StitchesSound();
}

}  // namespace FootSurgery_Module
