#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "heart/StationTool.h"

// The glucose meter: placed on the hand in a close-up popup, it shows a blood drop, counts from 91 to a
// random reading of 160 to 199, blinks, returns to the tray and ends the station.
class SP_Sugar : public StationTool {
  public:
    // The close-up of the hand: in at (0, 0), out at (0, 980).
    engine::Ref<engine::GameObject> sugarPopup;
    engine::Ref<engine::Text> sugar_reading;
    // The drop: a scale tween component and an image.
    engine::Ref<engine::GameObject> blood;

    void BeginDrag() override;
    void EndDrag() override;
    void HintDhekaDO() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SugarReadingStart();
    void SugarReading();
    engine::Sequence ShowBlood();
    engine::Sequence HandPopup_comein();
    engine::Sequence HandPopup_goback();
    engine::Sequence BlinkReading();
    engine::Sequence moveback_movingsugar();

    static void register_type();

  protected:
    int hintNumber() const override { return 4; }

  private:
    int random_reading = 0;
    // Shown reading; the first shown is 91.
    int initial_sugarlevel = 90;
    engine::Ref<engine::GameObject> sugar_collider;
};
