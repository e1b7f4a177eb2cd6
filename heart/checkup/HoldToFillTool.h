#pragma once

#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "heart/checkup/SP_Bar.h"
#include "heart/checkup/StationTool.h"

namespace heart {

// A station tool held on its target while the fill bar fills: after a lag of 0.31 s the bar gains 0.01 per
// physics step of contact; leaving the target before the bar is full empties it.
class HoldToFillTool : public StationTool {
  public:
    void Awake() override;
    // The contact counts while it lasts, not as it begins.
    void OnTriggerEnter2D(engine::Collider2D& /*other*/) override {}
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    engine::Sequence CheckBar();

    static void register_type();

  protected:
    HoldToFillTool() = default;

    virtual bool passes(float fill) const { return fill == 1; }
    // The mask and the electrode hiss while they touch.
    virtual bool hisses() const { return false; }
    virtual void onContactStep() {}
    // The step's end, run once.
    virtual engine::Sequence Complete() = 0;
    void playOwnParticles();

    engine::Ref<SP_Bar> _bar;
    bool hasCollided = false;
    bool BarLoaded = false;
};

}  // namespace heart
