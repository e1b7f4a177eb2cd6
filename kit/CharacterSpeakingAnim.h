#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "kit/TypeWriter.h"

namespace kit {

// A character that arrives, moves its mouth while its typewriter writes, and then leaves.
class CharacterSpeakingAnim : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> whooshSound;
    bool autoContinue = false;
    engine::Ref<TypeWriter> typewriter;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> chatBox;
    std::vector<engine::Ref<engine::Image>> expressions;

    void Awake() override;
    void GoOut();

  private:
    engine::Sequence Talk();
    engine::Sequence Exit();
};

}  // namespace kit
