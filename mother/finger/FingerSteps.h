#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/MotherSingleton.h"

namespace Mother_Module {

class scissorDrag;
class magnifyingToolDrag;

// The scissors' own step: they cut the bandage by themselves, then the child carries each half to the plate.
// The second half on the plate sends them home and brings the next tray tool.
class scissorsCollision : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> targetScissorChild;
    engine::Ref<engine::Image> scissorOpen;
    engine::Ref<engine::Image> scissorClose;
    engine::Ref<engine::Image> scissorHoldingBandageLeft;
    engine::Ref<engine::Image> scissorHoldingBandageRight;
    engine::Ref<engine::GameObject> bandage;
    engine::Ref<engine::Image> bandageLeft;
    engine::Ref<engine::Image> bandageRight;
    engine::Vector3 scissorCollisionPosition;
    engine::Vector3 scissorDestinationPosition;
    engine::Ref<engine::GameObject> originalParent;
    engine::Ref<engine::GameObject> handForShake;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void scissorAnim();
    engine::Sequence scissorCut();
    engine::Sequence scissorMove();
    engine::Sequence NEXTtool();

    static void register_type();

  private:
    bool bandageOpen = false;
    bool holdingBandageLeft = false;
    bool holdingBandageRight = false;
    int trayBandageCount = 0;

    scissorDrag* drag() const;
    void blades(engine::Image* holder);
    void take_half(engine::Collider2D& half, engine::Image* holding, bool& holdingFlag);
};

// The plate the halves are put on.
class plateController : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> bandageLeft;
    engine::Ref<engine::Image> bandageRight;

    void leftImageEnable();
    void rightImageEnable();

    static void register_type();
};

// The blood on the wound: every new touch of the tissue moves a tenth of its alpha onto the tissue (in single
// precision, so from full blood the ninth wipe ends the step).
class tissueCollision : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> tissueBlood;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> handShake;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void alfaFadeOut();
    engine::Sequence returnTissue();

    static void register_type();

  private:
    engine::Ref<engine::Image> blood;
    engine::Color alfaColor;
    engine::Color tissueColor;
    engine::Ref<engine::GameObject> tissue;
};

// The place on the hand where the severed finger belongs.
class fingerCollision : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> fingerParent;
    engine::Ref<engine::Image> injurdFinger;
    engine::Ref<engine::GameObject> hint;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence nextTool();

    static void register_type();

  private:
    engine::Ref<engine::GameObject> finger;
};

// The magnifier's own step: held on the re-attached finger it fades the scene over to the cell panel, and the
// finger shows healed once the fade has cleared. It ends the tray.
class magnifyingCollision : public engine::Behaviour {
  public:
    engine::Vector3 magnifyingCollisionPosition;
    engine::Ref<engine::GameObject> magnifyingHintOBJECT;
    engine::Ref<engine::GameObject> cellJoinPanel;
    engine::Ref<engine::GameObject> originalParent;
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::Image> fingerInjured;
    engine::Ref<engine::Image> fingerrrrr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence switchScreen();

    static void register_type();

  private:
    magnifyingToolDrag* drag() const;
};

// Shows one tool of the finger's at a time, by the scene's own bindings.
class toolLockController : public Mother_Module::Singleton<toolLockController> {
  public:
    engine::Ref<engine::GameObject> scissor;
    engine::Ref<engine::GameObject> laser;
    engine::Ref<engine::GameObject> tissue;
    engine::Ref<engine::GameObject> fingerdish;
    engine::Ref<engine::GameObject> magnifyingGlass;

    void unlockScissor() { unlock(scissor.get()); }
    void unlockLaser() { unlock(laser.get()); }
    void unlocktissue() { unlock(tissue.get()); }
    void unlockFingerdish() { unlock(fingerdish.get()); }
    void unlockMagnifyingGlass() { unlock(magnifyingGlass.get()); }

    static void register_type();

  private:
    engine::Ref<engine::GameObject> currentObject;
    void unlock(engine::GameObject* tool);
};

// A bottom cell: the empty joiner takes the cell, wearing the cell's tag so that only its top place accepts
// it.
class cellJoinerCollision : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> hint;
    engine::Ref<engine::Image> correspondentHint;
    engine::Ref<engine::GameObject> cellJoinerTool;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();
};

// A top cell: takes the cell its bottom partner gave the joiner, arms its laser target and brings the laser.
class celljoinerTopCollision : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> cellTowerImage;
    engine::Ref<engine::Image> hint;
    engine::Ref<engine::GameObject> hintLaser;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence backToTray();

    // Whether a joiner wearing `carried` brings the cell of the top cell tagged `top`.
    static bool pairs(const std::string& carried, const std::string& top);

    static void register_type();

  private:
    engine::Ref<engine::GameObject> celljoinerTool;
};

// A joined cell's seal: the laser works on it for two seconds; the fifth finished laser ends the level.
class laserCollision : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int laserCount = 0;
    };
    inline static int& laserCount = kit::RunState::of<RunValues>().laserCount;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> laserTool;
    engine::Vector3 collisionPosition;
    engine::Ref<engine::GameObject> originalParent;
    engine::Ref<engine::GameObject> ParentToBeBoughtInFront;
    engine::Ref<engine::GameObject> cellPanel;

    void Start() override { laserCount = 0; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence moveBack();

    static constexpr int kCells = 5;

    static void register_type();
};

}  // namespace Mother_Module
