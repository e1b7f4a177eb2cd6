#pragma once

#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "legclinic/LegTool.h"

namespace FootSurgery_Module {

// The tools that treat a target in place: dropped on it, the tool locks, plays its timed treatment there and
// goes home; at its count it leaves and hands over (or ends the level).

class IceBagToolScript : public LegTool {
  public:
    engine::Ref<engine::ParticleSystem> iceParticles;
    bool hasToSetLevelPref = false;

    void Start() override;
    engine::Sequence StartDirtAnimationRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

class GelToolScript : public LegTool {
  public:
    void Apply(engine::GameObject* target);
    engine::Sequence ApplyRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    void Start() override {}  // the gel keeps its count from creation
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

class SucktionToolScript : public LegTool {
  public:
    engine::Ref<engine::GameObject> SuckingParticals;

    void StartSucktionAnimation(engine::GameObject* target);
    engine::Sequence StartDirtAnimationRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

class MassagerToolScript : public LegTool {
  public:
    void DoMassage(engine::GameObject* target);
    engine::Sequence MassageRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

}  // namespace FootSurgery_Module
