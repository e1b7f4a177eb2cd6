#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "kit/RunState.h"
#include "kit/SoundBank.h"

namespace FootSurgery_Module {

// The foot hospital's sound bank. Every foot scene holds its own; the last one that started is the
// registered one. Effects always play; the music follows the key "Sound", where 1 means off. One-shot effects
// overlap on the bank's own source; the continuous source holds one sound at a time, the last caller's.
class SoundController_Foot : public kit::SoundBank {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<SoundController_Foot> _soundController_FootBrenik;
    };
    inline static engine::Ref<SoundController_Foot>& _soundController_FootBrenik =
        kit::RunState::of<RunValues>()._soundController_FootBrenik;

    // Elements 0 to 22 are played (see the operations).
    std::vector<engine::AudioClip> sounds;
    engine::Ref<engine::AudioSource> audioSourceForContinousSounds;
    engine::Ref<engine::AudioSource> audioSourceForBgMusic;
    std::vector<engine::AudioClip> _happySound;
    std::vector<engine::AudioClip> _sadSound;
    std::string _happyString = "Happy";
    std::string _sadString = "Sad";
    // The bank this bank silenced (the heart family's: its module may not run under this one).
    engine::Ref<kit::SoundBank> SoundController_heart;

    // The registered bank while it exists, else null: a caller without a bank skips its sound.
    static SoundController_Foot* live();

    void IceBarSound();
    void ZoomPanelScaleSound();
    void InjectionSuckSound();
    void ShowerSound();
    void RubbingSound();
    void PullOutObjectsSound();
    void ScrewPlacingSound();
    void PlateObjectsSound();
    void PlateSound();
    void TubeSound();
    void SuckSound();
    void TapOnWoundSound();
    void LaserSound();
    void StitchesSound();
    void BandageSound();
    void OintmentSound();
    void SpraySound();
    void DropSound();
    void XraySound();
    void BoneClickSound();
    void DrillSound();
    void ScissorCutSound();
    void GoodJobSound();
    void InjectionInsertSound();
    void TapAndNailOutSound();
    void FinishParticlesSound(std::string Emoation);
    void PauseSound();

    void Start() override;

    static void register_type();

  private:
    void one_shot(size_t index);
    void continuous(size_t index);
    void continuous(const engine::AudioClip& clip);
    void random_from(const std::vector<engine::AudioClip>& clips);

    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace FootSurgery_Module
