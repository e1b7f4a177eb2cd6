#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The tweezer lifts the cut skin flap and carries it to the skin plate; the child keeps it in hand between.
class tweezerDrag : public ToolDrag {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool skinGrabbed = false;
    };
    // The tweezer carries the skin; cleared when it starts and when the plate takes the skin.
    inline static bool& skinGrabbed = kit::RunState::of<RunValues>().skinGrabbed;

    tweezerDrag();
    void Start() override;

    static void register_type();

  protected:
    const HintList* hint_list() const override;
    bool swaps_back() const override { return !skinGrabbed; }
};

class tweezerCollision : public DropTarget {
  public:
    engine::Ref<engine::Image> tweezerHoldingSkin;
    engine::Ref<engine::GameObject> skinPlate;
    engine::Ref<engine::GameObject> skinTweezerHint;

    tweezerCollision();
    engine::Sequence deactivate();

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;
};

// The plier pulls the steel shrapnel out of the head and carries it to the dish; between the two it rests in
// its slot at half size, still holding the shrapnel.
class plierDrag : public ToolDrag {
  public:
    engine::Ref<engine::GameObject> dragParent;
    engine::Ref<engine::Image> plierImage1;
    engine::Ref<engine::Image> plierImage2;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool hasCollided = false;
    };
    // The plier carries the shrapnel; cleared when it starts.
    inline static bool& hasCollided = kit::RunState::of<RunValues>().hasCollided;

    plierDrag();
    void Start() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    engine::Sequence reset() override;

    static void register_type();

  protected:
    bool swaps_back() const override { return !hasCollided; }
    void on_pick_up() override;
    void on_let_go() override;
};

class plierPickCollision : public DropTarget {
  public:
    engine::Ref<engine::GameObject> pilerDragObj;
    engine::Ref<engine::GameObject> steelHolder;
    engine::Ref<engine::GameObject> steelShrapnelHint;

    plierPickCollision();

    static void register_type();

  protected:
    bool accepts(engine::Collider2D& other) const override;
    void contact(engine::Collider2D& other) override;
};

class plierCollision : public DropTarget {
  public:
    engine::Ref<engine::GameObject> steelChunk;

    plierCollision();
    engine::Sequence getout();

    static void register_type();

  protected:
    bool accepts(engine::Collider2D& other) const override;
    void contact(engine::Collider2D& other) override;
};

}  // namespace Mother_Module
