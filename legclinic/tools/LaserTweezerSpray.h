#pragma once

#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "legclinic/tools/LegTool.h"

namespace FootSurgery_Module {

// Burns a target's first child away with a flashing beam; in germ mode it kills the germ instead.
class LaserToolScript : public LegTool {
  public:
    engine::Ref<engine::GameObject> GO_laserBeam;
    bool isRemovingGerms = false;

    engine::Sequence StartDirtAnimationRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

// Pulls the stuck thing (the target's first child) out, carries it off the screen and comes back empty.
class TweezerToolScript : public LegTool {
  public:
    engine::Ref<engine::GameObject> GO_spriteWithDirt;
    bool dirtHasBloodToEnable = false;

    engine::Sequence ThroughDirtRoutine();
    engine::Sequence DoneRemovingDirt();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

// Disinfects one spot and ends the level.
class SprayToolScript : public LegTool {
  public:
    engine::Ref<engine::ParticleSystem> sprayParticles;
    engine::Ref<engine::TweenPosition> sprayBottleCapTween;

    void DoSpray(engine::GameObject* target);
    engine::Sequence SprayRoutine(engine::GameObject* target);
    engine::Sequence DoneRemovingDirt();
    void GamePlayDone();
    void CanIntract() {}
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

}  // namespace FootSurgery_Module
