#pragma once

#include <string>

#include "dentist/teeth/TeethTools.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

namespace dentist {

// Slot 7: the syringe settles on a gum target; a press draws the target into the barrel and the syringe goes
// home. The second draw passes the turn.
class InjectionTool : public SlotTool {
  public:
    engine::Ref<engine::GameObject> otherGO;
    // The two pictures, lying in the tray and held.
    engine::Ref<engine::GameObject> stationaryGO;
    engine::Ref<engine::GameObject> moveableGO;
    int count = 0;
    engine::Ref<engine::GameObject> injectionHandle;
    engine::Ref<engine::GameObject> syrumGO;
    float fillAmountSyrum = 0;
    bool isCollided = false;
    bool isPressed = false;

    InjectionTool();
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    void ObjectPointerDown() override;
    engine::Sequence PopE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    // The drag itself does not look at the slot.
    bool may_follow() const override { return canMove && isBegin; }
    void play_pick_up_sound() override;
    void on_target(engine::Collider2D& target) override;
};

// A gum target of the syringe: its hint goes at the first touch.
class InjectionCollider : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hint;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();
};

// Slot 8: a tap opens the teeth puzzle; the puzzle passes the turn.
class TeethPuzzleTool : public SlotTool {
  public:
    engine::Ref<engine::GameObject> otherGO;
    engine::Ref<engine::GameObject> teethPuzzlePanel;
    bool isClicked = false;

    TeethPuzzleTool();
    void ObjectPointerDown() override;
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& target) override;
};

// The teeth puzzle: eight pieces onto their places; then the picture fills, the popup goes, the third bar
// shows and the turn passes.
class PuzzleManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> popUp;
    int count = 0;
    engine::Ref<engine::GameObject> filledImageGO;
    float imageFillAmount = 0;

    void PuzzleComplete();
    engine::Sequence PuzzleFinishedE();

    static void register_type();

  private:
    bool finishing_ = false;
};

// One piece of the teeth puzzle: it snaps onto the place of its own name and nowhere else.
class PuzzleSmall : public kit::DragTool {
  public:
    bool canMove = true;
    std::string spriteNumber;
    engine::Ref<engine::GameObject> puzzleManagerGO;

    PuzzleSmall();
    void Awake() override;
    void ObjectBeginDrag() { BeginDrag(); }
    void ObjectDrag() { Drag(); }
    void ObjectEndDrag() {}
    void ObjectPointerUp() { EndDrag(); }
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    engine::Sequence PuzzleAttachE();

    static void register_type();

  protected:
    bool may_pick_up() const override { return canMove; }
    bool may_follow() const override { return canMove; }
    bool may_let_go() const override { return canMove; }
    void play_pick_up_sound() override;
    void on_pick_up() override { follow_pointer(); }
    bool is_target(const engine::Collider2D& other) const override;
    void on_target(engine::Collider2D& place) override;
};

}  // namespace dentist
