#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "kit/DragTool.h"

namespace FootSurgery_Module {

// The drag controller on every leg-clinic tool: the tool follows the finger while a drag is allowed, glides
// back to its tray slot when dropped anywhere but on a target, and gives the tool scripts their moves (back
// to the slot, off the screen to the left, in again). It locks by its flags alone; the tool script beside it
// decides what a contact does.
//
// Field names: `home` is the scene's `stationaryPosition`, `pulse` its `thisGameobjectTweenScale`.
class MoveTool_Controller : public kit::DragTool {
  public:
    // A drag began and the tool was not released since; a contact counts only while it is true.
    bool isBegin = false;
    bool canMove = false;
    bool hasMoveAbleSprite = false;
    // The tool lies on a target: a drop leaves it there.
    bool isOnDirt = false;
    bool hasToChangeImageOnEndDrag = true;
    engine::Ref<engine::GameObject> GO_movingSpriteObject;
    engine::Ref<engine::GameObject> GO_stationaryParent;
    engine::Ref<engine::GameObject> hints;
    engine::Ref<engine::GameObject> GO_gameplayManager;
    float startingRotation = 0;
    float endingRotation = 0;

    void BeginDrag() override;
    void Drag() override;
    void EndDrag() override;
    void ObjectPointerDown() {}

    void CanInteract();
    void ToolIsOver();
    void isNotMoving();
    void MoveBack();
    void MoveOut();
    void MoveIn();
    void ChangeImages();
    void SetStartingRotation();
    void SetEndingRotation();

    bool movingBack() const { return isMovingBack; }

    engine::Sequence MoveBackRoutine();
    engine::Sequence MoveOutRoutine();
    engine::Sequence MoveInRoutine();

    void Awake() override;
    void Start() override;

    static void register_type();

  protected:
    // What follows the finger and glides home: the tool itself here.
    virtual engine::GameObject& mover() { return game_object(); }
    // The collider that touches targets while the tool is in the hand.
    virtual engine::Collider2D* dragCollider() { return handCollider.get(); }
    virtual void onDrop();
    void ShowHandPicture() override;
    void ShowTrayPicture() override;

    bool isMovingBack = false;
};

// The controller that drags a separate picture (the moving picture) instead of the tool; the rotation and the
// moves out and in still turn and move the tool itself. Its starting rotation is scene data.
class MoveTool_Controller_2 : public MoveTool_Controller {
  public:
    void Start() override {}
    static void register_type();

  protected:
    engine::GameObject& mover() override;
    engine::Collider2D* dragCollider() override;
    void onDrop() override {}
};

// The older controller: the tool's collider goes on at any touch, the finger's lift sends the tool home in
// 0.9 s whatever the distance, and its lock is `canMove` alone. Scene names: `moveableSpriteObject` (the
// moving picture), `toolCollider`, `thisTweenScale`, `startingAngle`, `endingAgnle`, `stationaryPosition`.
class ToolsEventController : public MoveTool_Controller {
  public:
    engine::Sprite stationarySprite;

    void EnableTool() { CanInteract(); }
    void BeginDrag() override;
    void Drag() override;
    void EndDrag() override {}
    void ObjectPointerup();
    void MoveToolBack();
    engine::Sequence GlideHome();

    void Awake() override { lockedTag.clear(); }
    void Start() override {}

    static void register_type();
};

// The oldest drag, with no lock: its first child is the picture in the hand. Scene names: `returnPosition`,
// `beginRot`, `endRot`, `movingTool`.
class MoveTool : public MoveTool_Controller {
  public:
    void BeginDrag() override;
    void Drag() override;
    void EndDrag() override;
    void ShowPictureInTray();

    void Awake() override { lockedTag.clear(); }
    void Start() override;

    static void register_type();
};

// The controller's fields with only its unlock: it does not drag.
class Move_Tool : public MoveTool_Controller {
  public:
    engine::Vector3 returnPosition;

    void BeginDrag() override {}
    void Drag() override {}
    void EndDrag() override {}

    void Awake() override { lockedTag.clear(); }
    void Start() override {}

    static void register_type();
};

// Tween helpers of the leg clinic: linear unless said, local unless said.
void move_local(engine::GameObject& o, const engine::Vector3& to, float time);
void turn_local(engine::GameObject& o, float angle, float time, bool outBack = false);
void turn_world(engine::GameObject& o, float angle, float time, bool outBack = false);
// The pointer's world point at the leg tools' depth of 10.
engine::Vector3 pointer_world();

}  // namespace FootSurgery_Module
