#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/RunState.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The chin's scalpel: a panel tool whose reset also hides the drawing hint of the line.
class scalpelDragChinSurgery : public ToolDrag {
  public:
    engine::Ref<engine::GameObject> hint;

    scalpelDragChinSurgery() { gate = Gate::Panel; }
    engine::Sequence reset() override;

    static void register_type();
};

// The wound line: it holds the scalpel, and a second later the child draws the cut by dragging the held
// scalpel: each drag event moves it one fixed step down the line and fills the wound, whatever the finger
// does, until it passes the line's end.
class scalpelWoundCollisionChinSurgery : public DropTarget {
  public:
    bool ptrEnable = false;
    engine::Ref<engine::GameObject> hint;

    scalpelWoundCollisionChinSurgery();
    void Start() override;
    void Update() override;
    void scalpelDrag();
    engine::Sequence enablePointerDown();
    engine::Sequence nextTool();

    // One drag event's step and the line's end, in the scalpel's local units.
    static constexpr float kStep = 11;
    static constexpr float kFill = 0.035f;
    static constexpr float kEnd = -310;

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;

  private:
    engine::Ref<engine::Image> wound;
};

// The clip tool: one picture in the panel that gives the left clip and, once that is placed, the right clip.
// What the child drags is the clip itself.
class clipDragChinSurgery : public ToolDrag {
  public:
    std::vector<engine::Ref<engine::GameObject>> dragClips;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool leftClipAttached = false;
    };
    inline static bool& leftClipAttached = kit::RunState::of<RunValues>().leftClipAttached;

    clipDragChinSurgery() { gate = Gate::Panel; }
    void Start() override;
    void Drag() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    engine::Sequence reset() override;
    // The clip the tool gives now, looked up anew at every use.
    engine::GameObject* active_clip() const;

    static void register_type();

  protected:
    const HintList* hint_list() const override;
    void on_pick_up() override;
    void glide_home() override;

  private:
    engine::Image* clip_image() const;
};

// The left clip's place: it keeps the clip and the tool turns to the right clip; nothing else changes.
class leftclipCollisionChinSurgery : public DropTarget {
  public:
    engine::Ref<engine::GameObject> hint;

    leftclipCollisionChinSurgery() { toolTag = "clipLeft"; }

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;
};

// The right clip's place: the clip tool is used up, the wound opens and both clips are pulled outwards.
class rightclipCollisionChinSurgery : public DropTarget {
  public:
    engine::Ref<engine::GameObject> hint;
    engine::Vector3 rightClipDestination;
    engine::Vector3 leftClipDestination;
    engine::Ref<engine::GameObject> leftClipOverallObject;
    engine::Ref<engine::RectTransform> wound;
    engine::Ref<engine::RectTransform> woundMask;

    rightclipCollisionChinSurgery() {
        toolTag = "clipRight";
        stepName = "nextTool";
    }
    void openWound();
    engine::Sequence nextTool();
    engine::Sequence OPEN();

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;
};

// The wound's width changes by this much per call while the clips open or close it.
void widen_wound(engine::RectTransform* wound, engine::RectTransform* mask, float by);

}  // namespace Mother_Module
