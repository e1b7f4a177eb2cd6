#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "mother/MotherSingleton.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/MarkingFamily.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

class markerDragNoseSurgery : public MarkingDrag {
  public:
    static void register_type();
};

class scalpelDragNoseSurgery : public ToolDrag {
  public:
    scalpelDragNoseSurgery() { gate = Gate::Panel; }

    static void register_type();
};

// The nose's drawn lines: the spot holds the tool, and 0.75 s later each drag event on the held tool moves it
// one fixed step down the line and fills the line, whatever the finger does, until it passes the line's end.
// Then the tool goes home, used up, and the panel brings its next tool.
class NoseLineTarget : public DropTarget {
  public:
    engine::Ref<engine::GameObject> dragHint;
    // The held tool's two pictures: pickable while drawing, so its drag events reach the line.
    engine::Ref<engine::Image> toolImage;
    engine::Ref<engine::Image> toolChildImage;
    bool canDrag = false;

    void Start() override { lining = get_component<engine::Image>(); }
    // One drag event's step.
    void draw();
    engine::Sequence activateDraw();
    engine::Sequence nextTool();

    // One step down the line, what it fills, and the line's end, in the tool's local units.
    static constexpr float kStep = 11;
    static constexpr float kFill = 0.02f;
    static constexpr float kEnd = -205;

    static void register_type();

  protected:
    NoseLineTarget();
    void on_contact(engine::Collider2D& other) override;
    // When the tool passes the line's end, and when the panel has brought the next tool.
    virtual void on_drawn() {}
    virtual void after_browse() {}
    void set_tool_raycast(bool on);

    engine::Ref<engine::Image> lining;
};

// The marker draws the cut line.
class markerCollisionNoseSurgery : public NoseLineTarget {
  public:
    markerCollisionNoseSurgery() { toolTag = "marker"; }
    void markerDrag();

    static void register_type();
};

// The scalpel cuts along it: the marked line fades, and once the panel moves on the cut shows and the nostril
// starts to drip.
class scalpelCollisionNoseSurgery : public NoseLineTarget {
  public:
    engine::Ref<engine::Image> markerImage;
    engine::Ref<engine::GameObject> noseCutHiddenObject;

    scalpelCollisionNoseSurgery() { toolTag = "scalpel"; }
    void scalpelDrag() { draw(); }

    static void register_type();

  protected:
    void on_drawn() override;
    void after_browse() override;
};

// A drop of blood runs from the nostril every 10 s, from the end of the cut until the wound is closed.
class NostrilbloodController : public Mother_Module::Singleton<NostrilbloodController> {
  public:
    engine::Ref<engine::GameObject> nostrilBlood;
    engine::Vector3 destination;
    engine::Vector3 startingPostion;

    void nostrilDrip();
    // A run already under way plays to its end.
    void stopNostrilDrip();
    void bloodFlow();
    engine::Sequence blood();

    static void register_type();
};

}  // namespace Mother_Module
