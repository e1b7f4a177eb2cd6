#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "heart/frame/SoundController.h"

namespace heart {

// The hand tray beside the patient: it takes the rib cage and the diseased heart away, brings the donor
// heart and brings the rib cage back. The rib cage knows it by its object name "Handtray".
class HS_Handtray : public engine::Behaviour {
  public:
    engine::Ref<engine::TweenPosition> tween;
    engine::Ref<engine::Image> heart;
    engine::Ref<engine::GameObject> skeleton;
    engine::Ref<engine::Collider2D> SkeletonBackCollider;

    void Start() override;
    engine::Sequence BringTray(float delay);
    engine::Sequence TrayBack(float delay);
    void ChangeHeart();
    void BringTrayWithSkeleton();

    static void register_type();

  private:
    engine::Ref<SoundController> _sc;
};

}  // namespace heart
