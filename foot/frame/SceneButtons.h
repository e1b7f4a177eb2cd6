#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "kit/RunState.h"

namespace FootSurgery_Module {

// A foot scene's buttons: back and home to the hub, the settings bar with home and music sliding out of it,
// and the music switch ("Sound" = 1 is off). Every press plays the tap sound first.
class UI : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> homeBtn;
    engine::Ref<engine::GameObject> soundBtn;
    engine::Ref<engine::GameObject> settingBar;
    engine::Sprite Soundon;
    engine::Sprite Soundoff;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool settingClicked = false;
    };
    // The bar is open; it outlives the scene, so the next scene's first press closes it.
    inline static bool& settingClicked = kit::RunState::of<RunValues>().settingClicked;

    void BackButton();
    void HomeButton();
    void SelectionBackButton();
    void SettingButton();
    void SoundButton();

    void Start() override;

    static void register_type();

  private:
    void showMusic(bool on);
    void toHub();
};

}  // namespace FootSurgery_Module
