#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenRotation.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

class HS_Handtray;

// The pliers: eleven cuts, each on a free point tagged "PlierColliderTag"; between cuts they stay where they
// are and the child drags them on. After the eleventh the rib cage can be dragged and the hand tray comes.
class HS_Pliers : public HS_Tool {
  public:
    engine::Ref<engine::GameObject> plier1;
    engine::Ref<engine::GameObject> plier2;
    engine::Ref<engine::GameObject> skeleton;
    std::vector<engine::Ref<engine::GameObject>> plier_hints;
    int collision = 0;

    HS_Pliers() { targetTag = "PlierColliderTag"; }
    void Start() override;
    engine::Sequence PlierAnimation(engine::GameObject* coll);
    engine::Sequence PlierBack();

    static void register_type();

  protected:
    bool may_follow() const override { return !locked() || movingFree(); }
    void show_hint() override;
    void hide_hint() override;
    void on_target(engine::Collider2D& point) override;

  private:
    engine::Ref<engine::TweenRotation> tween1;
    engine::Ref<engine::TweenRotation> tween2;
    engine::Ref<engine::GameObject> pColliderParent;
    engine::Ref<HS_Handtray> _tray;
};

}  // namespace heart
