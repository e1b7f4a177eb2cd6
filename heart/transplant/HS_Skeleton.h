#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "heart/frame/SoundController.h"
#include "kit/DragTool.h"

namespace heart {

class HS_Handtray;
class HS_Tools;

// The rib cage over the heart: draggable once the pliers have cut it free; laid on the hand tray it shrinks
// onto it and the tray leaves with it (level 4 ends 2 s later, the others go on with tool 5); brought back by
// the tray, it is put back into the chest's "SkeletonCut" (tool 10 follows). It hangs 70 pixels left of and
// 100 above the finger; a drop elsewhere goes back to where that drag began.
class HS_Skeleton : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> plier_colliders;
    float returnRotation = 0;
    bool canMove = false;

    HS_Skeleton();
    void Start() override;
    void Level2_end();
    void HideSkeletonOnTray();
    engine::Sequence NextTool(int no);

    static void register_type();

  protected:
    bool may_follow() const override { return !locked() && canMove; }
    bool may_let_go() const override { return !locked(); }
    void on_pick_up() override;
    void on_let_go() override;
    bool is_target(const engine::Collider2D& other) const override;
    void on_target(engine::Collider2D& other) override;

  private:
    // Untagged, its collider off, under `place` keeping its place on the screen; then it settles there.
    void settle(engine::GameObject& place, const engine::Vector3& scale, const engine::Vector3& position,
                float angle);

    engine::Ref<HS_Handtray> _tray;
    engine::Ref<HS_Tools> _manager;
    engine::Ref<SoundController> _sc;
};

}  // namespace heart
