#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Mother_Module {

// The settings popup with music and sound toggles; the game is frozen while it is open. It opens only where
// the store holds "TutorialDone" as 1.
class SettingButtonsScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> imgMusicBtn;
    engine::Ref<engine::Image> imgSoundBtn;
    engine::Sprite musicOnSprite;
    engine::Sprite musicOffSprite;
    engine::Sprite SoundOnSprite;
    engine::Sprite SoundOffSprite;
    engine::Ref<engine::GameObject> SettingPanel;
    engine::Ref<engine::GameObject> SettingPopup;
    engine::Ref<engine::GameObject> settingBtn;
    engine::Ref<engine::GameObject> homeBtn;
    engine::Ref<engine::GameObject> musicBtn;
    engine::Ref<engine::GameObject> soundBtn;

    void Start() override;

    void SettingPopupOpen();
    void SettingPopupClose();
    void PopupAnimForwardPanel(engine::GameObject* panel);
    void PopupAnimReversePanel(engine::GameObject* panel);
    engine::Sequence delayPanelOff(engine::GameObject* panel);
    void MusicBtnClick();
    void SoundBtnClick();

    static void register_type();
};

}  // namespace Mother_Module
