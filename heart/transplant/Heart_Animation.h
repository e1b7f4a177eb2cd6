#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "kit/DragTool.h"

namespace heart {

class HS_Handtray;
class HS_HeartMachine;
class HS_Tools;

// A heart of the transplant scene: it beats by swapping two pictures (diseased from the start, fresh once
// switched over), and the donor heart on the hand tray is dragged into the chest's "HeartParent", where it
// fits in, sends the tray away and lets the heart-lung machine's pipes be removed.
class Heart_Animation : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> heart;
    engine::Sprite badheart_Sprite1;
    engine::Sprite badheart_Sprite2;
    engine::Sprite freshheart_Sprite1;
    engine::Sprite freshheart_Sprite2;

    Heart_Animation();
    void Start() override;
    void badheartbeat();
    void freshheartbeat();
    engine::Sequence badheartbeat_start();
    engine::Sequence freshheartbeat_start();
    void StopHeartBeat();
    void StartHeartBeat();
    void ReplaceFreshHeart();
    void ChangeToFreshHeart();

    static void register_type();

  protected:
    bool may_follow() const override { return !locked(); }
    bool may_let_go() const override { return !locked(); }
    void on_pick_up() override;
    void on_let_go() override;
    void on_target(engine::Collider2D& place) override;

  private:
    engine::Sequence beat(engine::Sprite first, engine::Sprite second, bool switchOnFirst);

    engine::Ref<engine::Image> heart_img;
    engine::Ref<engine::GameObject> heartParent;
    engine::Ref<HS_Handtray> _tray;
    engine::Ref<HS_HeartMachine> _heartmachine;
    engine::Ref<HS_Tools> _manager;
};

}  // namespace heart
