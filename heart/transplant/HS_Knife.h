#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/transplant/HS_StrokeTool.h"

namespace heart {

class SP_Slowdown;

// The scalpel: dropped on "KnifeCollider" it snaps on, and each downward stroke cuts a little further (164
// strokes from empty lines). Two stroke calls closer than 0.005 s of game time (two in one frame) warn and
// lock the scalpel for 2 s. Then it goes home and hands over to tool 3.
class HS_Knife : public HS_StrokeTool {
  public:
    engine::Ref<engine::Image> blood_image;
    engine::Ref<engine::Image> cut_image;

    HS_Knife() { targetName = "KnifeCollider"; }
    void Awake() override;
    void KnifeDrag();
    void EnableKnife();
    engine::Sequence KnifeMoveBack();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;

  private:
    engine::Ref<engine::GameObject> knife_collider;
    engine::Ref<SP_Slowdown> _slowdown;
    float previousTime = 0;
    float currentTime = 0;
};

}  // namespace heart
