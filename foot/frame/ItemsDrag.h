#pragma once

#include "kit/DragTool.h"

namespace FootSurgery_Module {

// A plain drag of the object it sits on: it follows the finger at depth 100 and goes back when let go; an
// object tagged "NotMove" stays. ItemsDrag returns to its scene place `FinalPos` in 0.1 s and draws on top
// while held; ItemsDrag1 returns to where its drag began, in 0.25 s.
class ItemsDrag : public kit::DragTool {
  public:
    ItemsDrag();

    void BeginDrag() override;
    void EndDrag() override;

    static void register_type();

  protected:
    ItemsDrag(bool fromWhereItBegan);
    bool may_pick_up() const override { return !held() && !locked(); }

  private:
    bool fromWhereItBegan_ = false;
};

class ItemsDrag1 : public ItemsDrag {
  public:
    ItemsDrag1() : ItemsDrag(true) {}
};

}  // namespace FootSurgery_Module
