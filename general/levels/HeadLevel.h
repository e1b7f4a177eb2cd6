#pragma once

#include "engine/Ref.h"
#include "engine/tween/TweenColor.h"
#include "general/RubStep.h"
#include "general/frame/LevelEnd.h"

// The head level: cotton on the wound, three puffs of spray, the plier pulls the nail, the bandage.
namespace GeneralHospital_Module {

class CottonCollision : public RubStep {
  public:
    engine::Ref<engine::TweenColor> tweenColor;
    CottonCollision() : RubStep("CottonCollision") {}
    static void register_type();

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

// No step brings the tissue; a scene that offers it by its own means gets this step.
class TissueCollision : public RubStep {
  public:
    TissueCollision() : RubStep("TissueCollision") {}
    static void register_type();

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

class SprayCollision : public Step {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    static void register_type();

  protected:
    void after_puffs() override;

  private:
    engine::Ref<engine::GameObject> target_;
};

class PlierCollision : public Step {
  public:
    engine::Ref<engine::GameObject> plier1, plier2;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence PlierOnTray();
    static void register_type();
};

// The bandage that ends this level is one of the bandages of Bandage.h.

void register_head_level();

}  // namespace GeneralHospital_Module
