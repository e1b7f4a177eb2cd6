#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace dentist {

// The in-level settings drop-down: the settings button slides the home and music buttons out and back; the
// settings button is locked until the music button has arrived. This first variant's music button only
// flips the music key and its picture; the music itself plays on as it was.
class SettingButtonsScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> settingBtn;
    engine::Ref<engine::GameObject> homeBtn;
    engine::Ref<engine::GameObject> musicBtn;
    engine::Ref<engine::Image> imgMusicBtn;
    std::string musicOnLocation = "Common/music-on";
    std::string musicOffLocation = "Common/music-off";
    // True while the drop-down is closed.
    bool settingClick = true;

    void Start() override;
    void settingBtnClick();
    void settigAnimFinish();
    virtual void HomeButtonClick(std::string scene);
    virtual void MusicBtnClick();

    static void register_type();

  protected:
    // Where the two buttons go, and their delays, for the opening or the closing.
    virtual void slide(bool opening);
    // The fan's end, for the button that arrives last.
    std::function<void()> arrived();
    void showMusic(bool on);
    void setSettingsInteractable(bool on);
};

// The second drop-down: its music button stops and starts the music and the volume with the key, and
// opening it asks for an interstitial.
class SettingButtonsScript2 : public SettingButtonsScript {
  public:
    engine::Ref<engine::GameObject> rateBtn;

    void HomeButtonClick(std::string scene) override;
    void MusicBtnClick() override;
    void RateButtonClick() {}

    static void register_type();

  protected:
    void slide(bool opening) override;
};

}  // namespace dentist
