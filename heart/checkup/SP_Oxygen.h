#pragma once

#include "heart/checkup/HoldToFillTool.h"

namespace heart {

// The oxygen mask: held on the face until the bar is full, then the patient breathes for 3.5 s and tool 1
// follows.
class SP_Oxygen : public HoldToFillTool {
  public:
    engine::Ref<engine::GameObject> oxygen_collider;
    engine::Ref<engine::GameObject> Hint_Drag;

    SP_Oxygen() { targetName = "OxygenCollider"; }
    void HintDhekaDO() override;
    engine::Sequence OxygenBack();

    static void register_type();

  protected:
    int hintNumber() const override { return 0; }
    bool hisses() const override { return true; }
    void onContactStep() override;
    engine::Sequence Complete() override;
};

}  // namespace heart
