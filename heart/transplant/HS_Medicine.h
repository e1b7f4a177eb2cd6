#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

// The medicine bottle: its cap comes off while it is carried; on "MedicineCollider" it tilts and drips, the
// medicine fades in (and later out over 3.5 s of real time), and the bottle goes home, brings tool 13 and
// the bandage targets.
class HS_Medicine : public HS_Tool {
  public:
    engine::Ref<engine::GameObject> cap;
    engine::Ref<engine::Image> medicine;
    engine::Ref<engine::GameObject> medicine_hint;
    engine::Ref<engine::GameObject> bandage_collider;

    HS_Medicine();
    void Awake() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    engine::Sequence BottleAnimation();
    engine::Sequence BottleGoBack();

    static void register_type();

  protected:
    void show_hint() override { medicine_hint->set_active(true); }
    void hide_hint() override { medicine_hint->set_active(false); }
    void on_pick_up() override;
    void on_let_go() override;
    void on_target(engine::Collider2D& other) override;

  private:
    void turnCapTo(float angle, float time);

    engine::Ref<engine::GameObject> medicine_coll;
};

}  // namespace heart
