#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

// The rib spreader: dropped on "StrecherCollider" it stays on the chest; five taps on its handle open it
// notch by notch (tool 5 follows), and once the membranes are back five more close it and it slides away
// (tool 11 follows). The handle's tag lets one tap in at a time.
class HS_Strecher : public HS_Tool {
  public:
    engine::Ref<engine::Image> yellowheart_img;
    engine::Ref<engine::Image> openwound_img;
    engine::Ref<engine::GameObject> strecher_hint;
    engine::Ref<engine::GameObject> handle_hint;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> side;
    engine::Ref<engine::GameObject> handle;
    int strecher_click = 0;
    bool isStrecherOpen = false;

    HS_Strecher() { targetName = "StrecherCollider"; }
    void Awake() override;
    void OpenStrecher();
    // Lets the next tap on the handle in, or none.
    void set_handle_open(bool open);
    engine::Sequence StrecherAnimation();
    engine::Sequence StrecherCloseAnimation();

    static void register_type();

  protected:
    void show_hint() override { strecher_hint->set_active(true); }
    void hide_hint() override { strecher_hint->set_active(false); }
    void on_target(engine::Collider2D& other) override;

  private:
    // One notch: the arms move `arm` apart (negative: together) and the wound and heart area widen with them.
    void notch(float arm, float wound, float heartArea);
};

}  // namespace heart
