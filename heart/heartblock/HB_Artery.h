#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "heart/frame/SoundController.h"

namespace heart {

class HB_Manager;
class HS_PopupManager;

// The heart-block popup's arteries: a tap opens that artery's zoom popup (the only one of the play) and
// brings the first tool; after the dropper the zoom popup flies up and the popup host closes the sub-game.
class HB_Artery : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> popups;
    std::vector<engine::Ref<engine::GameObject>> hints;

    void Awake() override;
    void TapArtery(int index);
    void PopupBack();

    static void register_type();

  private:
    engine::Ref<engine::GameObject> popup;
    engine::Ref<HB_Manager> _toolManager;
    engine::Ref<HS_PopupManager> _popupManager;
    engine::Ref<SoundController> _sc;
};

// The counts of one zoom popup: how many laser and vacuum targets it holds (two levels below it).
class HB_PopupInfo : public engine::Behaviour {
  public:
    int laser_coll = 0;
    int sucker_coll = 0;

    static void register_type();
};

}  // namespace heart
