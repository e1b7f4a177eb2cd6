#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "heart/checkup/StationTool.h"

namespace heart {

// The glucose meter: placed on the hand in a close-up popup, it shows a blood drop, counts from 91 to a
// random reading of 160 to 199, blinks, returns to the tray and ends the station.
class SP_Sugar : public StationTool {
  public:
    // The close-up of the hand: in at (0, 0), out at (0, 980).
    engine::Ref<engine::GameObject> sugarPopup;
    engine::Ref<engine::Text> sugar_reading;
    // The drop: a scale tween component and an image.
    engine::Ref<engine::GameObject> blood;

    SP_Sugar() { targetName = "sugarCollider"; }
    void BeginDrag() override;
    void HintDhekaDO() override;
    void SugarReadingStart();
    void SugarReading();
    engine::Sequence ShowBlood();
    engine::Sequence HandPopup_comein();
    engine::Sequence HandPopup_goback();
    engine::Sequence BlinkReading();
    engine::Sequence moveback_movingsugar();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;
    int hintNumber() const override { return 4; }
    // The ghost comes with every begin.
    void show_hint() override { _manager->ShowHint(4); }
    // The close-up of the hand comes with the meter and goes with it.
    void on_pick_up() override;
    void on_let_go() override;

  private:
    int random_reading = 0;
    // Shown reading; the first shown is 91.
    int initial_sugarlevel = 90;
    engine::Ref<engine::GameObject> sugar_collider;
};

}  // namespace heart
