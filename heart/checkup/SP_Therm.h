#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "heart/checkup/StationTool.h"

namespace heart {

// The thermometer: placed under the arm, it counts to 104 in level 1 (99 otherwise), blinks and is sent out;
// level 1 then shows its report popup, the other levels enable tool 3.
class SP_Therm : public StationTool {
  public:
    engine::Vector3 SendOutPosition;
    engine::Ref<engine::Text> ThermText;
    // Level 1's report; its button calls CallNextTool.
    engine::Ref<engine::GameObject> PopUp;

    SP_Therm() { targetName = "ThermCollider"; }
    void HintDhekaDO() override;
    void ShowTrayPicture() override;
    void ThermTextAnimationStart();
    void ThermTextAnimation();
    engine::Sequence BlinkReading();
    engine::Sequence ThermBack();
    void SendOut();
    void CallNextTool();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;
    int hintNumber() const override;

  private:
    int randomNo = 0;
    int upper_reading = 0;
    engine::Ref<engine::GameObject> therm_collider;
};

}  // namespace heart
