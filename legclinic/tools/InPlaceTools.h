#pragma once

#include <optional>

#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/tools/LegTool.h"

namespace FootSurgery_Module {

// The tools that treat a target in place, one design: dropped on a target, the tool takes its hold there (a
// variant's design says which), plays its variant's treatment and goes home; at its count it leaves and hands
// over (or ends the level). Variants: the ice bag, the gel tube, the suction tool and the massager.
class InPlaceTool : public LegTool {
  public:
    struct Design {
        // Heard as the tool touches, before it takes hold (the gel's squeeze).
        std::optional<LegSound> touchSound;
        Hold hold;
    };

    static void register_type();

  protected:
    explicit InPlaceTool(const Design& design) : design_(design) {}
    void on_contact(engine::GameObject& target) final;
    virtual void treat(engine::GameObject& target) = 0;
    // At the count: locked, off the screen, and the next tool a moment later.
    void leave();

  private:
    const Design& design_;
};

class IceBagToolScript : public InPlaceTool {
  public:
    engine::Ref<engine::ParticleSystem> iceParticles;
    bool hasToSetLevelPref = false;

    IceBagToolScript();
    void Start() override;
    engine::Sequence StartDirtAnimationRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    static void register_type();

  protected:
    void treat(engine::GameObject& target) override;
};

class GelToolScript : public InPlaceTool {
  public:
    GelToolScript();
    void Apply(engine::GameObject* target);
    engine::Sequence ApplyRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    void Start() override {}  // the gel keeps its count from creation
    static void register_type();

  protected:
    void treat(engine::GameObject& target) override { start_sequence(ApplyRoutine(&target)); }
};

class SucktionToolScript : public InPlaceTool {
  public:
    engine::Ref<engine::GameObject> SuckingParticals;

    SucktionToolScript();
    void StartSucktionAnimation(engine::GameObject* target);
    engine::Sequence StartDirtAnimationRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    static void register_type();

  protected:
    void treat(engine::GameObject& target) override { StartSucktionAnimation(&target); }
};

class MassagerToolScript : public InPlaceTool {
  public:
    MassagerToolScript();
    void DoMassage(engine::GameObject* target);
    engine::Sequence MassageRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    static void register_type();

  protected:
    void treat(engine::GameObject& target) override { DoMassage(&target); }
};

}  // namespace FootSurgery_Module
