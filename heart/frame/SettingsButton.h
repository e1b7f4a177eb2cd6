#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "heart/frame/SoundController.h"
#include "kit/Singleton.h"

namespace heart {

// The heart scenes' settings: a gear that slides a home and a music button out, a pause that freezes the
// game behind a resume overlay. Opening the panel and pausing ask for an interstitial.
class SettingsButton : public Singleton<SettingsButton> {
  public:
    engine::Ref<engine::GameObject> setting;
    engine::Ref<engine::GameObject> home;
    engine::Ref<engine::GameObject> music;
    engine::Ref<engine::GameObject> rate;
    engine::Ref<engine::GameObject> resumeGO;
    engine::Sprite musicOn_Sprite;
    engine::Sprite musicOff_Sprite;
    engine::Sprite musicOnSprite;
    engine::Sprite musicOffSprite;
    engine::Ref<engine::Image> musicBtnImage;
    engine::Vector3 setting_size;
    float home_offset = 0;
    float music_offset = 0;
    engine::Ref<SoundController> _sc;
    bool settingClick = false;

    void Start() override;
    void SettingButtonClick();
    void EnableSettingsButton();
    void MusicBtnClick();
    void HomeButtonClick(std::string scene);
    void Mainmenu();
    void RateButtonClick();
    void PauseClicked();
    void ResumeClicked();

    static void register_type();

  private:
    void setGearInteractable(bool on);
};

}  // namespace heart
