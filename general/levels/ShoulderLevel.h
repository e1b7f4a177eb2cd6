#pragma once

#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "general/RubStep.h"
#include "general/frame/LevelEnd.h"

// The shoulder level: the zit remover pops two zits, the tissue wipes their liquid, the tube on the two
// blisters, ice on the bruise, antiseptic on the cut, a second tissue wipes it and the spray ends it.
namespace GeneralHospital_Module {

// Starts the level's first tray swap as it starts; its own step pops both zits.
class ZitCollision : public Step {
  public:
    engine::Ref<engine::GameObject> bigZit, smallZit;
    engine::Ref<engine::GameObject> splash1, splash2, liquid1, liquid2;
    engine::Ref<engine::GameObject> Chalay;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence WoundSplashAnim(engine::Ref<engine::GameObject> splash,
                                     engine::Ref<engine::GameObject> liquid);

  private:
    int bigZitCount = 0, smallZitCount = 0;
    bool done_ = false;
};

class ShoulderTissueCollision : public RubStep {
  public:
    ShoulderTissueCollision() : RubStep("ShoulderTissueCollision") {}
    void Update() override;

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

class ShoulderTubeCollision : public Step {
  public:
    engine::Ref<engine::Image> gel1, gel2;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence GelDisappear(engine::Ref<engine::Image> gel);

  private:
    int gelCount = 0;
    bool done_ = false;
};

class ShoulderIceCollision : public RubStep {
  public:
    ShoulderIceCollision() : RubStep("ShoulderIceCollision") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

// The antiseptic bottle between the ice and this tissue is one of the bottles of Bottle.h.
class TissueAntisepticCollsion : public RubStep {
  public:
    engine::Ref<engine::Image> veins;
    TissueAntisepticCollsion() : RubStep("TissueAntisepticCollsion") {}

  protected:
    void after_rub(engine::Collider2D& touched) override;
    void on_complete(engine::Collider2D& touched) override;
};

class ShoulderSprayCollision : public LastStep {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    void after_puffs() override;

  private:
    engine::Ref<engine::GameObject> target_;
    bool done_ = false;
};

void register_shoulder_level();

}  // namespace GeneralHospital_Module
