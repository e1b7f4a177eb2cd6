#pragma once

#include "engine/Ref.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/Image.h"
#include "general/RubStep.h"

// The arm level: the syringe drains five abscesses, the tweezer lays five steel splinters on the side tray,
// the cotton cleans their wounds, antiseptic on the cut and the bandage ends it.
namespace GeneralHospital_Module {

class ArmCottonInjuryCollision : public RubStep {
  public:
    // Where the cotton's finish burst plays.
    engine::Ref<engine::GameObject> injury;
    engine::Ref<engine::TweenColor> _WoundBloodTween;
    ArmCottonInjuryCollision() : RubStep("ArmCottonInjuryCollision") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

// No step of the arm's chain brings a tissue, so this step waits for a scene that offers one.
class ArmTissueCollision : public RubStep {
  public:
    engine::Ref<engine::Image> blood;
    ArmTissueCollision() : RubStep("ArmTissueCollision") {}
    void Awake() override;

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

void register_arm_level();

}  // namespace GeneralHospital_Module
