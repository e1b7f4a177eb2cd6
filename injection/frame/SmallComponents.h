#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "kit/ProgressBar.h"
#include "kit/SlowdownWarning.h"

namespace Injection_Module {

// The kit's fill bar; a value past either end fills or empties it, never beyond.
class ProgressBar : public kit::ProgressBar {
  public:
    void UpdateBarFill(float newValue);

    static void register_type();
};

// The in-scene settings fan: home and music fold out of the settings button.
class SettingsButton : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> setting;
    engine::Ref<engine::GameObject> home;
    engine::Ref<engine::GameObject> music;
    engine::Sprite musicOnSprite;
    engine::Sprite musicOffSprite;
    float home_offset = 0;
    float music_offset = 0;
    float rate_offset = 0;

    void Start() override;

    void SettingButtonClick();
    void MusicBtnClick();
    void HomeButtonClick(std::string scene);
    void Mainmenu();
    void RateButtonClick();
    void EnableSettingsButton();

    bool open() const { return settingClick; }

    static void register_type();

  private:
    void setInteractable(bool on);
    engine::Ref<engine::Image> musicBtnImage;
    engine::Vector3 setting_size;
    bool settingClick = false;
};

// The blood-draw scenes' effect player: clip 0 to 10 after a delay, on its own audio source, whatever the
// sound keys say. One pending number: a newer request changes what an earlier pending play plays.
class SoundEffectPlay : public engine::Behaviour {
  public:
    engine::AudioClip buttonSound, oxygen_mask, temperature, Heart_Beat, Belt_place, Rub_Sound, Pain,
        Blood_fill, injection_bottle, blood_pressure, congrates_Effect;

    void audioClipSound(int no, float delay);
    void PlayClip();

    int pending() const { return number; }

    static void register_type();

  private:
    int number = 0;
};

// Ties a target to the hint shown for it.
class HintObjectReference : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hintObject;

    static void register_type();
};

// The slow-down warning, sounding the alarm of this hospital's bank.
class SP_Slowdown : public kit::SlowdownWarning {
  public:
    static void register_type();

  protected:
    void play_alarm() override;
};

// A red background that blinks for as long as its object is on.
class slowDownAnim : public engine::Behaviour {
  public:
    void Start() override;
    void OnEnable() override;
    engine::Sequence SlowDownEnum();

    static void register_type();

  private:
    engine::Ref<engine::Image> RedBG;
    bool isFirstTimeRunningScript = true;
};

}  // namespace Injection_Module
