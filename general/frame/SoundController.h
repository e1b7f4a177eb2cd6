#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "kit/SoundBank.h"

namespace GeneralHospital_Module {

// The general hospital's sound bank, one per scene and found by type. Its effects play whatever the sound
// settings say; only the music (on the "DontDestroy" object) can be muted.
class SoundController : public kit::SoundBank {
  public:
    enum Clip {
        Rubbing,
        Spray,
        Plier,
        Bandage,
        FinishParticle,
        TrayCollision,
        Laser,
        Drop,
        Ointment,
        InjectionInsert,
        InjectionSuck,
        Tube,
        Stitch,
        ButtonTapClip,
        SettingsButtonTapClip,
        GoodJob,
        Shower,
        GirlOuch,
        Puchuk,
        kClipCount
    };

    std::vector<engine::AudioClip> sounds;
    engine::Ref<engine::AudioSource> aud;

    void Awake() override;

    void RubbingSound() { play(Rubbing); }
    void SpraySound() { play(Spray); }
    void PlierSound() { play(Plier); }
    void BandageSound() { play(Bandage); }
    void FinishParticleSound() { play(FinishParticle); }
    void TrayCollisionSound() { play(TrayCollision); }
    void LaserSound() { play(Laser); }
    void DropSound() { play(Drop); }
    void OintmentSound() { play(Ointment); }
    void InjectionInsertSound() { play(InjectionInsert); }
    void InjectionSuckSound() { play(InjectionSuck); }
    void TubeSound() { play(Tube); }
    void StitchSound() { play(Stitch); }
    void ButtonTap() { play(ButtonTapClip); }
    void SettingsButtonTap() { play(SettingsButtonTapClip); }
    void GoodJobSound() { play(GoodJob); }
    void ShowerSound() { play(Shower); }
    void GirlOuchSound() { play(GirlOuch); }
    void PuchukSound() { play(Puchuk); }

    void play(Clip clip);

    static void register_type();
};

// A call on a bank that may be missing: a scene without its bank stays playable and silent.
inline void sound(const engine::Ref<SoundController>& bank, void (SoundController::*play)()) {
    if (bank) (bank.get()->*play)();
}

// The general hospital's music: one object named "DontDestroy" kept for the run. Every general scene holds a
// copy; the first is kept, and a later copy switches the kept one back on (the hub switches it off) and goes.
class DontDestroy : public kit::SoundBank {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<DontDestroy> instance;
    };
    inline static engine::Ref<DontDestroy>& instance = kit::RunState::of<RunValues>().instance;

    // "Music" 1 means muted.
    static kit::SoundSwitch music();

    void Awake() override;
    void OnEnable() override;

    // The kept music object, else `fallback` (the hub's own stand-in before any general scene ran).
    static engine::GameObject* live_object(engine::GameObject* fallback);
    static void register_type();
};

// The in-level settings drawer: music toggle and two home buttons.
class UIController : public engine::Behaviour {
  public:
    engine::Ref<engine::TweenPosition> home;
    engine::Ref<engine::TweenPosition> sound;
    engine::Sprite soundOn;
    engine::Sprite soundOff;
    engine::Ref<SoundController> _SoundController;

    void Start() override;
    void SettingsClicked();
    void SoundButton(engine::Image* image);
    void HomeOnSelection();
    void HomeOnGameplay();

    static void register_type();

  private:
    void leave();
};

}  // namespace GeneralHospital_Module
