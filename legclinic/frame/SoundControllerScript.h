#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "kit/RunState.h"
#include "kit/SoundBank.h"

namespace FootSurgery_Module {

// Every sound of the leg clinic's bank, one source each (the female and male voice of a line share theirs).
enum class LegSound {
    Suck,
    InjectionInsert,
    Bandage,
    CottonRub,
    Laser,
    Spray,
    KillingGerms,
    Gel,
    CatchingBugs,
    Scratch,
    Shower,
    Tweezer,
    Cracker,
    Machine,
    Ice,
    XRay,
    BoneTweezer,
    Screw,
    ScrewDriver,
    BonePlate,
    GoodJob,
    ButtonTap,
    Bubbles,
    Buzzer,
    Soap,
    FinishParticle,
    LvlCompVocal,
    GermsVocal,
    LaserVocal,
    InjVocal,
};

// The leg clinic's sound bank: the first bank kept for the run, later copies remove themselves (switching a
// kept bank back on that the hub switched off). It keeps its own music and effects switches in the store and
// sets both on whenever a scene holding a copy opens. Effects follow the effects switch; the buzzer, the soap
// and the patients' voice lines play whatever it says.
class SoundControllerScript : public kit::SoundBank {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<SoundControllerScript> SoundController_Foot;
    };
    // The leg clinic's bank (not the foot hospital's class of the same name).
    inline static engine::Ref<SoundControllerScript>& SoundController_Foot =
        kit::RunState::of<RunValues>().SoundController_Foot;

    engine::Ref<engine::AudioSource> audio_BG, audio_Suck, soapRub, audio_InjectionInsert, audio_Bandage,
        audio_Buzzer, audio_CottonRub, audio_Laser, audio_Spray, audio_KillingGerms, audio_Gel,
        audio_ScrewDriver, audio_CatchingBugs, audio_Machine, audio_Scratch, audio_Shower, audio_Tweezer,
        audio_Bubbles, audio_Cracker, audio_Ice, audio_FinishParticle, audio_XRay, audio_Screw,
        audio_BonePlate, audio_GoodJob, audio_ButtonTap;
    engine::Ref<engine::AudioSource> lvlCompVocal, germsVocal, lazerVocal, injectionVocal;
    // The bank this bank silenced (the heart family's).
    engine::Ref<kit::SoundBank> SoundController_heart;
    engine::Ref<engine::AudioSource> audio_BoneTweezer;
    engine::Ref<engine::AudioSource> audioSourceForContinousSounds;
    std::vector<engine::AudioClip> _happySound;
    std::vector<engine::AudioClip> _sadSound;
    std::string _happyString = "Happy";
    std::string _sadString = "Sad";

    // The kept bank while its object is on, else null: a caller without one skips its sound.
    static SoundControllerScript* live();

    bool SFX_Sound() const;
    bool BG_Sound() const;
    // Starts the sound's source from its beginning (an effect only while the effects switch is on).
    void Play(LegSound sound);
    void Stop(LegSound sound);
    // The music: started only while the music switch is on.
    void Play_Laser_Tool();
    void Stop_BG();
    void Enable_BG();
    void Disable_BG();
    void Enable_SFXSound();
    void Disable_SFXSound();
    // A happy or sad reaction drawn from its list ("" and any other text: happy); the first only while the
    // effects switch is on.
    void Play_FinishParticle(std::string Emoation);
    void FinishParticlesSound(std::string Emoation);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    static void register_type();

    // The by-name operations of the bank's table (Play_Suck, Stop_Suck…), row I.
    template <size_t I>
    void play_row();
    template <size_t I>
    void stop_row();

  private:
    bool started_ = false;
};

// The sound on the kept bank, when there is one.
void leg_sound(LegSound sound);
void leg_sound_stop(LegSound sound);
void leg_reaction(const std::string& emotion);
// The reaction named by the bank's own happy or sad text.
enum class LegMood { Happy, Sad };
void leg_reaction(LegMood mood);

}  // namespace FootSurgery_Module
