#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace FootSurgery_Module {

// The level-complete popup of every foot and leg-clinic level: it opens the next level's key, shows the
// good-job panel 1.2 s later, and OK goes back to the foot selection screen. Its object stays active for the
// whole level (the panel's sequence runs on it).
class LastPopup : public engine::Behaviour {
  public:
    // This level's number, 1 to 12.
    int level = 0;
    engine::Ref<engine::GameObject> FinishPop;

    int currentLevel() const { return currentLevel_; }

    void LastPopUpScaleUp();
    void OkClicked(bool yes);
    // Opens the next level's key, once a level: a level end that saved it ahead of the popup is not
    // written again when the popup opens.
    void CheckLevelLock();
    engine::Sequence PopUpScaleUp();

    void Start() override;

    static void register_type();

  private:
    void logProgress(const char* parameter);
    int currentLevel_ = 0;
    bool unlocked_ = false;
};

}  // namespace FootSurgery_Module
