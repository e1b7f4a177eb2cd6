#pragma once

#include "heart/checkup/HoldToFillTool.h"

namespace heart {

// The ECG electrode: a hold tool whose target, next tool and ending are scene data; it finishes as soon as
// the bar shows any fill and stays on the patient.
class New_ECG : public HoldToFillTool {
  public:
    // The target; a contact counts when the touching object has its name.
    engine::Ref<engine::GameObject> oxygen_collider;
    engine::Ref<engine::GameObject> Hint_Drag;
    // The tool enabled when done; the hint number is Nexttool - 1.
    int Nexttool = 1;
    // The last tool: the machine slides in instead.
    bool _iAmTheLast = false;
    engine::Ref<engine::GameObject> _machine;

    void HintDhekaDO() override;

    static void register_type();

  protected:
    int hintNumber() const override { return Nexttool - 1; }
    bool is_target(const engine::Collider2D& other) const override {
        return other.name() == oxygen_collider->name();
    }
    bool passes(float fill) const override { return fill >= 0.01f; }
    bool hisses() const override { return true; }
    void onContactStep() override;
    void hideGhostOnEndDrag() override;
    engine::Sequence Complete() override;
};

}  // namespace heart
