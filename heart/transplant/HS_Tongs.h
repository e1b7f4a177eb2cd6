#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

class HS_Handtray;
class HS_HeartMachine;
class Heart_Animation;

// The tongs: they take the diseased heart out at "TongCollider", lay it on the hand tray (the heart-lung
// machine comes) and rest out of sight; made active again, they massage the donor heart at
// "TongMassageCollider" until it beats, and hand over to tool 5. They hang mirrored from the finger.
class HS_Tongs : public HS_Tool {
  public:
    engine::Ref<engine::GameObject> bad_heart;
    engine::Ref<engine::Collider2D> TongMassgeHeartCollider;
    engine::Ref<engine::GameObject> tong_hint;

    HS_Tongs();
    void Start() override;
    void ShowTrayPicture() override;
    void AfterCollision();
    engine::Sequence PutHeartOnTray();
    engine::Sequence MassageHeart();
    void TongBack();

    static void register_type();

  protected:
    bool may_follow() const override { return !locked() || movingFree(); }
    void show_hint() override { tong_hint->set_active(true); }
    void hide_hint() override { tong_hint->set_active(false); }
    bool is_target(const engine::Collider2D& other) const override;
    void on_target(engine::Collider2D& other) override;

  private:
    void showClosed(bool closed);

    engine::Ref<engine::GameObject> tong_inpos;
    engine::Ref<HS_Handtray> _tray;
    engine::Ref<HS_HeartMachine> _heartmachine;
    engine::Ref<Heart_Animation> _heartani;
};

}  // namespace heart
