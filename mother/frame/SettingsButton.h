#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Mother_Module {

// The settings fan: the settings button slides home, music and sound out of itself and back in. Its music
// toggle pauses the music source itself; its sound toggle also mutes all audio.
class SettingsButton : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> setting;
    engine::Ref<engine::GameObject> home;
    engine::Ref<engine::GameObject> music;
    engine::Ref<engine::GameObject> sound;
    engine::Ref<engine::GameObject> rate;
    engine::Vector3 homePosition;
    engine::Vector3 musicPosition;
    engine::Vector3 soundPosition;
    engine::Sprite musicOnSprite;
    engine::Sprite musicOffSprite;
    engine::Sprite soundOnSprite;
    engine::Sprite soundOffSprite;

    void Start() override;

    void SettingButtonClick();
    void EnableSettingsButton();
    void MusicBtnClick();
    void SoundBtnClick();
    void HomeButtonClick(std::string scene);
    void Mainmenu();
    void RateButtonClick();

    bool fan_open() const { return settingClick; }

    static void register_type();

  private:
    void set_interactable(bool on);
    engine::Ref<engine::Image> musicBtnImage;
    engine::Ref<engine::Image> soundBtnImage;
    bool settingClick = false;
};

}  // namespace Mother_Module
