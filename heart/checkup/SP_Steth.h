#pragma once

#include "heart/checkup/HoldToFillTool.h"

namespace heart {

class SP_ECG;

// The stethoscope: held on the chest until the bar is full; the ECG monitor then draws three heartbeats and
// sends it back, and tool 2 follows.
class SP_Steth : public HoldToFillTool {
  public:
    engine::Ref<engine::GameObject> steth_collider;
    engine::Ref<SP_ECG> _ecg;

    SP_Steth() { targetName = "StethCollider"; }
    void BeginDrag() override;
    void HintDhekaDO() override;
    engine::Sequence StethBack();

    static void register_type();

  protected:
    int hintNumber() const override { return 1; }
    // The ghost comes with every begin.
    void show_hint() override { _manager->ShowHint(1); }
    engine::Sequence Complete() override;
};

}  // namespace heart
