#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenRotation.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

class Heart_Animation;

// The scissors: four cuts, each on a free point tagged "ScissorColliderTag", dragged on from one to the next;
// the fourth stops the heart, moves the cut points with the heart and hands over to tool 8.
class HS_Scissor : public HS_Tool {
  public:
    engine::Ref<engine::GameObject> scissor1;
    engine::Ref<engine::GameObject> scissor2;
    engine::Ref<engine::GameObject> heartParent;
    std::vector<engine::Ref<engine::GameObject>> scissor_hints;
    int cut = 0;

    HS_Scissor() { targetTag = "ScissorColliderTag"; }
    void Start() override;
    engine::Sequence ScissorAnimation(engine::GameObject* c);
    engine::Sequence ScissorBack();

    static void register_type();

  protected:
    bool may_follow() const override { return !locked() || movingFree(); }
    void show_hint() override { showHints(true); }
    void hide_hint() override { showHints(false); }
    void on_target(engine::Collider2D& point) override;

  private:
    void showHints(bool on);

    engine::Ref<engine::TweenRotation> tween1;
    engine::Ref<engine::TweenRotation> tween2;
    engine::Ref<engine::GameObject> sCollider_parent;
    engine::Ref<Heart_Animation> _heart;
};

}  // namespace heart
