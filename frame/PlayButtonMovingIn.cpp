/*
 * Moves the button out to local x 20 and back to 0 with a sound, then enables the pulse component
 * beside it. Start fetches the audio source and the pulse, so it must have run before
 * ButtonMoveIn.
 */
#include "frame/PlayButtonMovingIn.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "frame/PlayButtonScaling.h"
#include "frame/TweenHop.h"

namespace frame {

void PlayButtonMovingIn::Start() {
    _playButtonScaling = get_component<PlayButtonScaling>();
    src = get_component<engine::AudioSource>();
}

engine::Sequence PlayButtonMovingIn::ButtonMoveIn() {
    engine::Ref<engine::GameObject> self(&game_object());
    co_await engine::Wait{0.1f};
    src->play();
    // Named, not temporaries of the co_await: GCC 12 would destroy the handle copies in them twice.
    engine::Sequence out = frame::hop_axis(self, 0, 20, 0.1f);
    // The first hop must be over before the second starts, because hop_axis takes its start from
    // where the button then stands.
    co_await out;
    co_await engine::Wait{0.01f};
    engine::Sequence back = frame::hop_axis(self, 0, 0, 0.1f);
    co_await back;
    // Enabling comes last; it runs the pulse's OnEnable, which turns its sound on again.
    _playButtonScaling->set_enabled(true);
}

void PlayButtonMovingIn::register_type() {
    engine::Registry::instance()
        .add<PlayButtonMovingIn>("PlayButtonMovingIn")
        .sequence("ButtonMoveIn", &PlayButtonMovingIn::ButtonMoveIn);
}

}  // namespace frame
