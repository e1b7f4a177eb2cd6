#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "heart/SP_Manager.h"
#include "heart/SoundController.h"

// What every check-up station tool shares: the tray layout, the drag pattern and the way back to the tray.
// The tool is the first child of its tray slot; its own image is the tray picture and its first child the
// picture shown while dragged. Drags act only while the tool is not tagged "Untagged".
class StationTool : public engine::Behaviour {
  public:
    // Local position in the slot.
    engine::Vector3 returnPosition;
    engine::Ref<engine::Image> tray_img;
    engine::Ref<engine::GameObject> moving_tool;
    engine::Ref<engine::GameObject> bottom_tray;
    engine::Ref<SP_Manager> _manager;
    engine::Ref<SoundController> _sc;
    bool canMove = false;
    // A ghost of the tool at its target, shown while the child drags.
    engine::Ref<engine::GameObject> HintObject;

    void Awake() override;

    virtual void BeginDrag();
    virtual void Drag();
    virtual void EndDrag();
    virtual void HintDhekaDO() {}
    // The tray picture back, the moving picture away.
    virtual void ChangeImages();

    static void register_type();

  protected:
    StationTool() = default;

    virtual int hintNumber() const = 0;
    // Hides the ghost at the end of every drag.
    virtual void hideGhostOnEndDrag();

    bool dragAllowed() const { return !game_object().compare_tag("Untagged"); }
    void setPulse(bool on);
    // Tray picture off, moving picture on, drag begun, pulse off.
    void pickUp();
    // Hangs the tool at the pointer shifted by (dx, dy) screen pixels, at camera depth 10.
    void followPointer(float dx, float dy);
    // Back to the tray place after a drop away from the target.
    void letGo();
    // Untagged, under the target (world position kept), its box collider off.
    void attachTo(engine::GameObject& target);
    void setColliderEnabled(bool on);
    void startPop(engine::GameObject& obj);
};
