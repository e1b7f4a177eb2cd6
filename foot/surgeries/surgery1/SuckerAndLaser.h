#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "foot/frame/FootTool.h"

namespace FootSurgery_Module {

// The blood sucker lies on the cut and draws the blood; the tray stays out for the zoom tap that follows.
class BloodSuckerScript : public AttachTool {
  public:
    engine::Ref<engine::GameObject> _suckingparticals;

    BloodSuckerScript();
    engine::Sequence Suck(engine::Ref<engine::GameObject> cut);

    static void register_type();

  protected:
    void on_pick_up() override { transform().set_local_scale({0.7f, 0.7f, 0.7f}); }
    void on_let_go() override { transform().set_local_scale(engine::Vector3::one()); }
    void on_target(engine::Collider2D& cut) override;

  private:
    engine::Ref<engine::GameObject> tray;
};

// The laser machine burns the eight insects in the zoomed wound, one at a time while it touches them.
class PimpleMachineScript : public HoldTool {
  public:
    engine::Ref<engine::Image> lightOn;
    engine::Ref<engine::Image> laser;
    engine::Ref<engine::GameObject> zoomScreen;
    engine::Ref<engine::Image> blackImage;
    // Insects left.
    int count = 8;

    PimpleMachineScript();
    engine::Sequence Flicker();
    engine::Sequence Burnt(engine::Ref<engine::GameObject> insect);
    engine::Sequence Finish();

    static void register_type();

  protected:
    void on_pick_up() override { lamp(true); }
    void on_let_go() override;
    void on_touch(engine::Collider2D& target) override;
    void on_leave() override;
    void on_frame() override;
    void on_done() override;

  private:
    void lamp(bool on);
    bool finishing = false;
};

}  // namespace FootSurgery_Module
