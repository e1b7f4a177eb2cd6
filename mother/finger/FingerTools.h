#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The finger re-attachment's tools: picked up, a tool springs upright to full size; let go, it drops back
// tilted and shrunk while it glides home. Most show their drag picture from the start instead of swapping at
// the pick-up, and the tray tools show a resting hint `_Hint` between drags. Each tool is a variant with its
// own angles, scale, sound and pictures.
class FingerToolDrag : public ToolDrag {
  public:
    engine::Ref<engine::GameObject> _Hint;

    void Start() override;
    void BeginDrag() override;
    void Drag() override;
    void ShowHandPicture() override { pick_up_pictures(); }
    void ShowTrayPicture() override {}

    // What the drag moves, tweens and collides: the tool's own object unless a variant says otherwise.
    virtual engine::GameObject& moved() { return game_object(); }

    static void register_type();

  protected:
    FingerToolDrag();

    engine::Vector3 pickUpAngles;
    engine::Vector3 restingAngles;
    float restingScale = 0.7f;
    // The resting hint goes off before the pick-up's gate, so a refused touch hides it too.
    bool hintOffBeforeGate = true;

    void set_resting_hint(bool on);
    void show_picture(engine::Image* image, bool on);
    virtual void created() {}
    virtual void pick_up_pictures() {}

    void on_pick_up() override;
    void on_let_go() override;
    void glide_home() override;
};

class scissorDrag : public FingerToolDrag {
  public:
    using ToolDrag::endDrag;
    bool bandagesCut = false;

    scissorDrag();
    engine::Sequence reset() override;

    static void register_type();

  protected:
    void created() override;
    const HintList* hint_list() const override;
};

class tissueDrag : public FingerToolDrag {
  public:
    engine::Ref<engine::Image> bloodyTissueImage;

    tissueDrag();
    engine::Sequence reset() override;

    static void register_type();

  protected:
    void pick_up_pictures() override;
};

// The dish carries the severed finger: what moves is the dish's drag picture with the finger inside.
class fingerDishDrag : public FingerToolDrag {
  public:
    engine::Ref<engine::Image> dishImage;

    fingerDishDrag();
    void Start() override;
    engine::GameObject& moved() override;
    engine::Sequence reset() override;

    static void register_type();

  protected:
    void created() override;
    void pick_up_pictures() override;
};

class magnifyingToolDrag : public FingerToolDrag {
  public:
    using ToolDrag::endDrag;
    magnifyingToolDrag();
    engine::Sequence reset() override;

    static void register_type();

  protected:
    void created() override;
};

class laserDrag : public FingerToolDrag {
  public:
    engine::Ref<engine::Image> laserBeamImage;

    laserDrag();
    engine::Sequence reset() override;

    static void register_type();

  protected:
    void created() override;
    void pick_up_pictures() override;
};

// The cell joiner carries one cell at a time from the bottom row to the top row; its tip sparks while it is
// in the hand. A step may send it home after the finger has already let go, so its let-go needs only canMove.
class cellJoinerDrag : public FingerToolDrag {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool hasCollidedWithBottom = false;
    };
    // The joiner carries a cell picked from a bottom cell.
    inline static bool& hasCollidedWithBottom = kit::RunState::of<RunValues>().hasCollidedWithBottom;
    engine::Ref<engine::Image> spark1;
    engine::Ref<engine::Image> spark2;
    engine::Ref<engine::Image> sparkChildImage;

    cellJoinerDrag();
    void sparkAnim();
    engine::Sequence reset() override;

    static void register_type();

  protected:
    void created() override;
    void pick_up_pictures() override;
    const HintList* hint_list() const override;
    bool may_let_go() const override { return canMove; }
    void on_let_go() override;
};

}  // namespace Mother_Module
