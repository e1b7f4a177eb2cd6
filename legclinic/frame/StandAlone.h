#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace FootSurgery_Module {

// The clinic's own road through its eight levels, apart from the foot selection screen: a level's end
// screen picks the next level and hands its name to "_MainSelection", which opens it or shows its buttons.

class SelectionScreenManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> selectionParticles;
    engine::Ref<engine::GameObject> GO_Loading;
    engine::Ref<engine::GameObject> adPopUp;
    engine::Ref<engine::GameObject> trans;
    std::vector<engine::Ref<engine::Button>> levelButtonArray;
    std::vector<engine::Vector3> particlePosition;

    void Start() override;
    void LoadScene(std::string index);
    engine::Sequence ChangeScene(std::string index);
    void AdPopUpCrossClicked();

    static void register_type();

  private:
    int level = 0;
};

class LoadSceneScript : public engine::Behaviour {
  public:
    // The eight levels in their order.
    static const std::vector<std::string>& levelOrder();

    int ch_no() const { return ch_no_; }

    void Start() override;
    void LoadScene(std::string index);
    std::string RandomSelection(std::string index);

    static void register_type();

  private:
    int ch_no_ = 0;
};

// A locked item's button: its lock icon goes once the key it names is on.
class KeyToCheck : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> videoLockIcon;
    std::string keyToCheck;

    void Start() override;
    void KeyCheck() {}

    static void register_type();
};

// The settings bar that slides in and out with home, music and rate.
class SettingButtonsScript_New : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> settingBtn, homeBtn, musicBtn, rateBtn;
    engine::Sprite musicOnSprite, musicOffSprite;
    engine::Ref<engine::GameObject> bar;
    engine::Vector3 barMoveInPosition, barMoveOutPosition;

    bool open() const { return !settingClick; }

    void Start() override;
    void SettingClicked();
    engine::Sequence SettingRoutine();
    void HomeButtonClick(std::string scene);
    void MusicBtnClick();
    void RateBtnClick();

    static void register_type();

  private:
    engine::Ref<engine::Image> imgMusicBtn;
    bool settingClick = true;
};

// The three buttons fanned out from the settings button; its music button also sets the app's volume.
class SettingButtonsScript2 : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> settingBtn, homeBtn, musicBtn, rateBtn;
    engine::Sprite musicOnSprite, musicOffSprite;

    bool foldedIn() const { return settingClick; }

    void Start() override;
    void settingBtnClick();
    engine::Sequence FanRoutine();
    void settigAnimFinish();
    void HomeButtonClick(std::string scene);
    void MusicBtnClick();
    void RateButtonClick();

    static void register_type();

  private:
    engine::Ref<engine::Image> imgMusicBtn;
    bool settingClick = true;
};

}  // namespace FootSurgery_Module
