/*
 * Declares the pulse component, whose sound flag is shared by the enable hook, the mute and the
 * sequence.
 */
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"

namespace frame {

// The Play button's pulse.
class PlayButtonScaling : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> src;
    // Back to true on each enable, whatever value was set before.
    bool soundPlay = true;

    void PlayScalingPingPongStart();
    void StopSound();
    engine::Sequence PlayScalingPingPong(engine::GameObject* target);

    void OnEnable() override;

    static void register_type();
};

}  // namespace frame
