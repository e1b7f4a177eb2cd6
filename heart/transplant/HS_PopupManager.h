#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace heart {

class HS_Tools;
class HS_Sew;
class Heart_Animation;

// Opens the sub-game popup of heart levels 5 (heart block), 6 (aorta valve) and 7 (heart repair) under the
// global fade, and closes it when the sub-game starts its close sequence by name; the close ends the level.
class HS_PopupManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> heartblock_popup;
    engine::Ref<engine::GameObject> heartAorta_popup;
    engine::Ref<engine::GameObject> heartrepair_1;
    engine::Ref<engine::GameObject> heartrepair_2;
    engine::Ref<engine::GameObject> heartrepair_3;

    void Start() override;
    void OpenPopup();
    engine::Sequence OpenHeartBlock();
    engine::Sequence OpenHeartAorta();
    engine::Sequence OpenHeartRepair();
    engine::Sequence CloseHeartBlockPopup();
    engine::Sequence CloseHeartAorta();
    engine::Sequence CloseHeartRepair();

    static void register_type();

  private:
    void showRepair(bool on);

    engine::Ref<HS_Tools> _toolManager;
    engine::Ref<HS_Sew> _sew;
    engine::Ref<Heart_Animation> _heart;
};

}  // namespace heart
