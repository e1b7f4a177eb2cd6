#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioSource.h"

namespace kit {

// A title's letters that hop one after another, 12 up and back to height 0, every 2.2 s from 1 s on, with the
// sound on the object. Each hospital's title registers a named variant; a letter that goes mid-hop is
// skipped.
class HoppingLetters : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> letters;

    void Start() override;
    void playAnimationStart();
    engine::Sequence playAnimation();

    static void register_type();

  protected:
    HoppingLetters() = default;

  private:
    engine::Ref<engine::AudioSource> sound_;
};

}  // namespace kit
