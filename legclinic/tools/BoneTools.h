#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "kit/RunState.h"
#include "legclinic/tools/LegTool.h"

namespace FootSurgery_Module {

// ---- the X-ray and the bone break panel

// Dropped on the X-ray spot, the tool vanishes there and the X-ray view sweeps over the leg.
class XRayToolScript : public LegTool {
  public:
    engine::Ref<engine::GameObject> xRayDirt;
    engine::Ref<engine::GameObject> boneBreakPanel;

    void EnableBreakPanel();
    engine::Sequence EnableBreakPanelRoutine();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

// The X-ray view: it sweeps through its positions the first time it is shown, then calls the tool.
class XRayToolSupportScript : public engine::Behaviour {
  public:
    std::vector<engine::Vector3> TweenPositions;
    engine::Ref<engine::GameObject> circleHint;
    engine::Ref<engine::GameObject> thisTool;
    std::string functionToCallFromTool = "EnableBreakPanel";

    void Start() override;
    engine::Sequence DoXRay();
    void EnableCircleHint();
    static void register_type();
};

// Keeps its object at the world position it started at, whatever its parents do.
class XRayPositionController : public engine::Behaviour {
  public:
    engine::Vector3 myActualPosition;
    void Start() override;
    void LateUpdate() override;
    static void register_type();
};

// The panel of bone tools; its closing ends the level.
class BoneBreakPanelScript : public engine::Behaviour {
  public:
    void EnableBoneBreakPanel();
    engine::Sequence DisableBoneBreakPanel();
    static void register_type();
};

// ---- bone tweezers, tray and pieces

class BoneTweezerToolScript : public LegTool {
  public:
    std::string dirtTag, plateTag, cleanTag, attachTag;
    engine::Ref<engine::GameObject> GO_TweezerHandle;
    engine::Ref<engine::GameObject> handPlate;
    std::vector<engine::Ref<engine::GameObject>> dirtToMoveOut, dirtToMoveIn;
    engine::Ref<engine::GameObject> movingBoneTweezer;
    int numberOfDirtsToAttach = 1;
    float rotationToPickDirt = 0;
    float rotationToLeaveDirt = 0;
    bool hasToEnableCleanDirtOnMoveIn = false;
    bool hasToDisableDirtOnMoveOut = false;
    bool hasToEnableTweenOnTrigger = false;
    engine::Vector3 trayMoveInPosition;
    engine::Vector3 dirtPositionOnTool;

    int dirtstoRemoveCount() const { return dirtstoRemoveCount_; }
    int dirtstoAttachCount() const { return dirtstoAttachCount_; }
    bool hasDirt() const { return hasDirt_; }
    bool isPickingDirts() const { return isPickingDirts_; }

    void MoveTrayOut();
    void MoveTrayIn();
    void DisableDirt();
    void EnableCleanDirt();
    engine::Sequence RemovalStep(engine::GameObject* tray);
    // The tray hears "MoveIn" once its slide ends.
    engine::Sequence TrayMessageAfter(float time);
    engine::Sequence AttachStep();
    static void register_type();

  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void on_contact(engine::GameObject&) override {}

  private:
    void pick(engine::GameObject& piece, bool broken);
    void jaw(float angle);
    engine::Ref<engine::GameObject> cleanBone;
    int dirtstoRemoveCount_ = 0;
    int dirtstoAttachCount_ = 0;
    bool hasDirt_ = false;
    bool isPickingDirts_ = false;
};

class HandPlateScript : public engine::Behaviour {
  public:
    std::string tagtoCheck;
    int totalDirtsToCollect = 1;
    engine::Vector3 trayMoveInPosition;
    bool hasToEnableCleanDirtOnMoveIn = false;
    bool hasToDisableDirtOnMoveOut = false;
    std::vector<engine::Ref<engine::GameObject>> dirtToMoveOut, dirtToMoveIn;

    int dirtCount() const { return dirtCount_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence CountStep();
    // Out to the left, and back in when the slide ends.
    void MoveOut();
    engine::Sequence BackIn();
    void MoveIn();
    void DisableDirt();
    void EnableCleanDirt();
    static void register_type();

  private:
    int dirtCount_ = 0;
};

class BrokenBoneScript : public engine::Behaviour {
  public:
    std::string tagtoCheck;
    engine::Vector3 positionAfterTrigger;
    float rotationAfterTrigger = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence Settle();
    static void register_type();
};

// ---- plate, screws, screwdriver

class BonePlateScript : public LegTool {
  public:
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

// Each screw drops once into a hole; the screws of a panel share one count, which every screw's start resets.
class ScrewScript : public LegTool {
  public:
    engine::Ref<engine::GameObject> GO_screwSprite;

    static int sharedCount() { return dirtCount_; }

    void Start() override;
    void MoveOut();
    engine::Sequence ScrewStep();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;

  private:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int dirtCount_ = 0;
    };
    inline static int& dirtCount_ = kit::RunState::of<RunValues>().dirtCount_;
};

class ScrewDriverToolScript : public LegTool {
  public:
    engine::Ref<engine::GameObject> thisPanel;
    engine::Ref<engine::GameObject> boneBandage;

    engine::Sequence DrivingStep(engine::GameObject* target);
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

// ---- clamp tweezers

class BoneTweezerToolScript_2 : public LegTool {
  public:
    float timeToSetTheBone = 1;

    engine::GameObject* thisBone() const { return thisBone_.get(); }

    engine::Sequence TreatBone();
    void DoneRemovingDirt();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;

  private:
    engine::Ref<engine::GameObject> thisBone_;
    engine::Ref<engine::GameObject> clamp_;
};

}  // namespace FootSurgery_Module
