#pragma once

#include <optional>

#include "engine/physics/Collider2D.h"
#include "heart/checkup/StationTool.h"

namespace heart {

class SP_BPMachine;

// The blood-pressure cuff: placed on the arm, it brings the pump machine; when the reading is done it
// returns and enables tool 4 (level 1), 6 (level 2) or 5 (level 3).
class SP_BP : public StationTool {
  public:
    // Where the finish particles play.
    engine::Ref<engine::GameObject> bp_collider;
    // The bulb's hint, shown while the cuff is on.
    engine::Ref<engine::GameObject> Hint;

    SP_BP() { targetName = "BPCollider"; }
    void Awake() override;
    void HintDhekaDO() override;
    engine::Sequence BPBack();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;
    int hintNumber() const override;

  private:
    // The cuff's pose for the current character; none outside 1..5.
    static std::optional<engine::Vector3> pose();
    engine::Ref<SP_BPMachine> _bpmachine;
};

}  // namespace heart
