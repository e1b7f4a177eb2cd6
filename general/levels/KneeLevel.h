#pragma once

#include "engine/Ref.h"
#include "engine/tween/TweenColor.h"
#include "general/RubStep.h"

// The knee level: cotton on the blood, ice on the bruise, three puffs of spray on the cut, the tube, five
// stitches and the bandage, whose popup comes at once.
namespace GeneralHospital_Module {

class KneeCottonCollisiom : public RubStep {
  public:
    engine::Ref<engine::TweenColor> tweenColor;
    KneeCottonCollisiom() : RubStep("KneeCottonCollisiom") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

// Done when the bruise it touches is clear.
class KneeIceCollision : public RubStep {
  public:
    KneeIceCollision() : RubStep("KneeIceCollision") {}

  protected:
    void after_rub(engine::Collider2D& touched) override;
    void on_complete(engine::Collider2D& touched) override;
};

class KneeSprayCollision : public Step {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    void after_puffs() override;

  private:
    engine::Ref<engine::GameObject> cut_;
};

void register_knee_level();

}  // namespace GeneralHospital_Module
