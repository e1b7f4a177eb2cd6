#pragma once

#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "general/RubStep.h"

// The lip level: cotton on the fresh blood, tissue on the dried blood, the syringe drains three boils, the
// spray on three blisters, the tube on the cut and three stitches.
namespace GeneralHospital_Module {

class LipCottonCollision : public RubStep {
  public:
    LipCottonCollision() : RubStep("LipCottonCollision") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

class LipTissueCollision : public RubStep {
  public:
    LipTissueCollision() : RubStep("LipTissueCollision") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

class LipSprayCollision : public Step {
  public:
    engine::Ref<engine::Image> spray;
    engine::Sprite openSpray, closeSpray;
    engine::Ref<engine::ParticleSystem> sprayParticle;
    engine::Ref<engine::GameObject> phora;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence SprayAnimOn(engine::Ref<engine::GameObject> blister);
    int sprayed() const { return chalayCount; }

  private:
    int chalayCount = 0;
};

void register_lip_level();

}  // namespace GeneralHospital_Module
