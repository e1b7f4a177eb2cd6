/*
 * Plays one short scale pulse on a given object, with a sound unless it was muted. The start
 * method passes the component's own object to the sequence by name, and the sequence adds a tween
 * for the pulse and removes it afterwards.
 */
#include "frame/PlayButtonScaling.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenScale.h"

namespace frame {

void PlayButtonScaling::OnEnable() {
    soundPlay = true;
}

void PlayButtonScaling::StopSound() {
    // Lasts until the component is next enabled, since OnEnable sets the flag again.
    soundPlay = false;
}

void PlayButtonScaling::PlayScalingPingPongStart() {
    start_sequence("PlayScalingPingPong", engine::ObjectRef(&game_object()));
}

engine::Sequence PlayButtonScaling::PlayScalingPingPong(engine::GameObject* target) {
    engine::Ref<engine::GameObject> object(target);
    co_await engine::Wait{0.01f};
    // Read after the wait, so a StopSound that comes right after the start still mutes this pulse.
    if (soundPlay) src->play();
    engine::Ref<engine::TweenScale> pulse(&object->add_component<engine::TweenScale>());
    pulse->from = {1, 1, 0};
    pulse->to = {1.15f, 1.15f, 0};
    pulse->duration = 0.1f;
    pulse->style = engine::TweenStyle::PingPong;
    pulse->set_enabled(true);
    // Four passes of 0.1 s: up, down, up, down, so the pulse ends near scale 1.
    co_await engine::Wait{0.4f};
    pulse->set_enabled(false);
    engine::destroy(pulse.get());
}

void PlayButtonScaling::register_type() {
    engine::Registry::instance()
        .add<PlayButtonScaling>("PlayButtonScaling")
        .field("src", &PlayButtonScaling::src)
        .field("soundPlay", &PlayButtonScaling::soundPlay)
        .method("PlayScalingPingPongStart", &PlayButtonScaling::PlayScalingPingPongStart)
        .method("StopSound", &PlayButtonScaling::StopSound)
        .sequence("PlayScalingPingPong", &PlayButtonScaling::PlayScalingPingPong);
}

}  // namespace frame
