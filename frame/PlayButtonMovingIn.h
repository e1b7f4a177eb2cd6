#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"

namespace frame {

class PlayButtonScaling;

// The Play button's hop into place; enabling it starts nothing.
class PlayButtonMovingIn : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> src;
    engine::Ref<PlayButtonScaling> _playButtonScaling;

    engine::Sequence ButtonMoveIn();

    void Start() override;

    static void register_type();
};

}  // namespace frame
