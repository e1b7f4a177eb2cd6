#pragma once

#include "engine/Ref.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/Image.h"
#include "general/RubStep.h"

// The finger level: cotton on the blood, antiseptic on the cut, the tissue on the clotted blood and the
// swelling, the tweezer lays seven splinters on the side tray, a second cotton cleans their wounds and the
// bandage ends it.
namespace GeneralHospital_Module {

class FingerCottonCollision : public RubStep {
  public:
    engine::Ref<engine::TweenColor> tweenColor;
    FingerCottonCollision() : RubStep("FingerCottonCollision") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

class FingerTissueCollision : public RubStep {
  public:
    engine::Ref<engine::Image> swelling, clotBlood;
    FingerTissueCollision() : RubStep("FingerTissueCollision") {}
    void Awake() override;

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

class FingerCottonInjruyCollision : public RubStep {
  public:
    // Where the last burst plays.
    engine::Ref<engine::GameObject> steels;
    FingerCottonInjruyCollision() : RubStep("FingerCottonInjruyCollision") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

void register_finger_level();

}  // namespace GeneralHospital_Module
