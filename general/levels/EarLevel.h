#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "general/RubStep.h"
#include "general/frame/LevelEnd.h"

// The ear level: the syringe drains two pimples, the cotton bud takes the dirt, the laser burns a spot away,
// the tube on the cut, the water spray washes the dirt off, the tissue dries the splashes, three stitches
// and the ice on the bruise end it.
namespace GeneralHospital_Module {

class EarBudCollision : public RubStep {
  public:
    engine::Ref<engine::Image> dirt;
    EarBudCollision() : RubStep("EarBudCollision") {}
    void Awake() override;

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

// A fade that works once per frame while the tool stays over its target, not per contact; done once.
class HeldRub : public Step {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Update() override;
    bool entered() const { return isEnter; }

  protected:
    virtual bool is_tool(const engine::Collider2D& other) const = 0;
    virtual engine::Image* faded() = 0;
    virtual void on_enter() = 0;
    virtual void on_exit() = 0;
    virtual void each_frame() {}
    virtual void on_done() = 0;

  private:
    bool isEnter = false;
    bool done_ = false;
};

// Sits on the spot the laser burns.
class EarLaserCollision : public HeldRub {
  public:
    engine::Ref<engine::Image> laser;
    engine::Sprite openLaser, closeLaser;
    void LaserEnableDisable();

  protected:
    bool is_tool(const engine::Collider2D& other) const override;
    engine::Image* faded() override;
    void on_enter() override;
    void on_exit() override;
    void each_frame() override { LaserEnableDisable(); }
    void on_done() override;
};

// Sits on the water spray; its own audio source is the shower.
class EarSprayCollision : public HeldRub {
  public:
    engine::Ref<engine::ParticleSystem> waterSpray;
    engine::Ref<engine::Image> sprayDirt;
    std::vector<engine::Ref<engine::Image>> water;

    void Start() override;
    engine::Sequence ParticleEnable();

  protected:
    bool is_tool(const engine::Collider2D& other) const override;
    engine::Image* faded() override { return sprayDirt.get(); }
    void on_enter() override;
    void on_exit() override;
    void on_done() override;

  private:
    engine::Ref<engine::AudioSource> audioShower;
};

class EarWaterCollision : public RubStep {
  public:
    engine::Ref<engine::GameObject> splash;
    EarWaterCollision() : RubStep("EarWaterCollision") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

// The last step: every half second the cold fades the bruise, until it is gone.
class EarIceCollision : public LastStep {
  public:
    engine::Ref<engine::Image> redness;
    engine::Ref<engine::ParticleSystem> smoke;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void ActiveParticle();

  private:
    bool started_ = false;
    bool done_ = false;
};

void register_ear_level();

}  // namespace GeneralHospital_Module
