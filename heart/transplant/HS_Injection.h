#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

class SP_Slowdown;
class GpTimer;

// The transplant's first tool, the syringe: dropped on "InjectionCollider" it snaps in and is pressed by four
// unhurried taps (more than 0.3 s apart) and finished by a fifth; a hurried one of the first four warns and
// starts the count again. Then it goes home and hands over to tool 1 (in level 8 the count-down comes 1 s
// later).
class HS_Injection : public HS_Tool {
  public:
    engine::Ref<engine::GameObject> piston;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> Inject_Hint;

    HS_Injection() { targetName = "InjectionCollider"; }
    void Awake() override;
    void InjectionClick();
    engine::Sequence Reset();
    engine::Sequence InjectionBack();

    static void register_type();

  protected:
    void show_hint() override { hint->set_active(true); }
    void hide_hint() override { hint->set_active(true); }
    void on_target(engine::Collider2D& other) override;

  private:
    engine::Ref<engine::GameObject> injection_collider;
    engine::Ref<SP_Slowdown> _slowdown;
    engine::Ref<GpTimer> _timer;
    float previousTime = 0;
    float currentTime = 0;
    int clicks = 0;
    bool done = false;
};

}  // namespace heart
