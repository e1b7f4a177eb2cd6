#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/DragTool.h"

namespace dentist {

// The dentist's chain tool: it waits at its place in a popup or on the new bar, is switched on by the message
// "CanIntract" and off by "CantIntract", begins its drag as the finger goes down, snaps onto its target,
// does its timed step, comes back and, once its count is met, leaves and hands over by a message. The
// scrapers, the gel tube and the needle are its variants.
class DentistChainTool : public kit::DragTool {
  public:
    engine::Vector3 returningPos;
    bool isBegin = false;
    bool canMove = false;
    engine::Ref<engine::GameObject> stationaryParet;
    engine::Ref<engine::GameObject> hintParent;
    int totalDirtCount = 0;
    engine::Ref<engine::GameObject> myPartner;

    void Awake() override;
    virtual void CanIntract();
    void CantIntract();
    void ObjectPointerDown() { BeginDrag(); }
    void ObjectDrag() { Drag(); }
    void ObjectPointerUp() { EndDrag(); }
    void MoveBack() { start_sequence("MoveBackE"); }

    static void register_type();

  protected:
    DentistChainTool();

    bool may_pick_up() const override { return canMove; }
    bool may_follow() const override { return canMove && isBegin; }
    bool may_let_go() const override { return canMove; }
    void play_pick_up_sound() override;
    void show_hint() override;
    void hide_hint() override;
    void on_pick_up() override;
    bool is_target(const engine::Collider2D& other) const override {
        return canMove && DragTool::is_target(other);
    }
    // Onto the target: the trigger off, no more dragging, the hint off, under the target at `at`.
    void snap_onto(engine::Collider2D& target, const engine::Vector3& at);
    // Back under its parent at its waiting place, upright, in 0.4 s.
    void return_home();
    // Off the screen once its count is met: one local axis to `to` in 0.4 s.
    void leave_x(float to);
    void leave_y(float to);
};

// A dirt spot of the gum popup or the new bar: its hint goes when a scraper touches it.
class GreenDirtCollider : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hint;

    void DisableHint();

    static void register_type();
};

// The laser scraper of the new bar: it burns three tartar spots away, one at a time, then leaves and ends the
// level.
class YellowDirtTool : public DentistChainTool {
  public:
    engine::Ref<engine::Image> imgOfThis;
    std::string sprite1 = "Gameplay/NewBar/Laser1";
    std::string sprite2 = "Gameplay/NewBar/Laser2";

    YellowDirtTool();
    engine::Sequence ScratchE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& spot) override;

  private:
    void look(const std::string& sprite);
};

// The scraper that breaks on the first spot it touches and hands the work to the laser.
class YellowDirtTool2 : public DentistChainTool {
  public:
    engine::Ref<engine::GameObject> part1;
    engine::Ref<engine::GameObject> part2;

    YellowDirtTool2();
    engine::Sequence BreakToolE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& spot) override;
};

}  // namespace dentist
