#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace frame {
class Exit_HeartInjection;
}

namespace eye {

class SoundController_Eye;

// The eye levels' settings: a gear that slides a home button and a music button out and back.
class SettingButtonsScript_Eye : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> settingBtn;
    engine::Ref<engine::GameObject> homeBtn;
    engine::Ref<engine::GameObject> musicBtn;
    engine::Sprite musicOn;
    engine::Sprite musicOff;
    engine::Sprite musicOnSprite;
    engine::Sprite musicOffSprite;
    engine::Ref<engine::Image> imgMusicBtn;
    // True while the panel is closed.
    bool settingClick = true;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<frame::Exit_HeartInjection> exit;

    void Start() override;
    void settingBtnClick();
    void settigAnimFinish();
    void HomeButtonClick(std::string scene);
    void MusicBtnClick();

    static void register_type();
};

}  // namespace eye
