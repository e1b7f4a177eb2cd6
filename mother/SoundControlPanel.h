#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "mother/MotherSingleton.h"

namespace Mother_Module {

// The mother module's sound bank; each object of it survives scene loads.
class SoundControlPanel : public Mother_Module::Singleton<SoundControlPanel> {
  public:
    engine::Ref<engine::AudioSource> _BgMusic;

    // The background music, when the module's music switch is on.
    void playBGM();

    void Awake() override;

    static void register_type();
};

}  // namespace Mother_Module
