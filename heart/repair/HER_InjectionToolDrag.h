#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/StrokeCounter.h"
#include "heart/repair/HER_Tool.h"

namespace heart {

// The heart-repair syringe ("InjectionTool"): dropped on an injury it snaps on at a slant; then each rising
// drag step pumps a hundredth of the dose in and fades the injury, 71 steps an injury. After the third it
// reports to the manager and stays put.
class HER_InjectionToolDrag : public HER_Tool {
  public:
    engine::Ref<engine::GameObject> Injection_Hint;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> injectionHandle;
    engine::Ref<engine::GameObject> syrumGO;

    HER_InjectionToolDrag();
    void Start() override;
    void ObjectPointerDown();
    void ObjectPointerUp();
    void ObjectBeginDrag();
    void ObjectDrag();
    void ObjectEndDrag() {}
    void EnableTween() { set_pulse(true); }
    engine::Sequence PopE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& injury) override;

  private:
    void pump();
    // Nothing calls it: the syringe is freed again at the end of MoveBackE.
    void CanMove() {
        set_pulse(true);
        canMove = true;
    }

    int count = 0;
    engine::Ref<engine::Image> imgOfSyrum;
    float fillAmountSyrum = 0;
    bool isCollided = false;
    bool canInject = false;
    engine::Ref<engine::Image> imgOfother;
    engine::Vector3 handlePos;
    heart::StrokeCounter strokes{heart::StrokeCounter::Way::Up, false};
};

}  // namespace heart
