#pragma once

#include "engine/physics/Collider2D.h"
#include "heart/checkup/SP_Slowdown.h"
#include "heart/checkup/StationTool.h"

namespace heart {

// The syringe: placed on the arm, then pressed slowly; the fifth press at least 0.35 s after the previous one
// completes the injection and the syringe returns to the tray. A press within 0.3 s during the first five
// warns and refills it.
class SP_Injection : public StationTool {
  public:
    // Slides in the first time the syringe is picked up.
    engine::Ref<engine::GameObject> injection_popup;
    engine::Ref<engine::GameObject> piston;
    engine::Ref<engine::GameObject> medicine;
    // The tool the station enables once the syringe is back in the tray.
    int Nexttool = 0;

    SP_Injection() { targetName = "InjectionCollider"; }
    void Awake() override;
    void InjectionClick();
    engine::Sequence Reset();
    engine::Sequence InjectionBack();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;
    int hintNumber() const override { return 4; }
    void hideGhostOnEndDrag() override {}
    // The close-up slides in the first time.
    void on_pick_up() override;

  private:
    bool hasPopup = false;
    int clicks = 0;
    bool done = false;
    engine::Ref<SP_Slowdown> _slowdown;
    engine::Ref<engine::GameObject> injection_collider;
    float previousTime = 0;
    float currentTime = 0;
};

}  // namespace heart
