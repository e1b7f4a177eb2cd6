#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "heart/frame/SoundController.h"

namespace heart {

class HS_Tools;
class HS_Sew;

// A sewing tool's needle: "moving_sew" sews the four vein points (tool 8 follows), "moving_stitchsew" the
// seven points along the cut (tool 12 follows). Between stitches it stays at the last point and the child
// drags it on.
class HS_SewCollision : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> heart;
    int sew = 0;

    void Start() override;
    void Drag();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence SewAnimation(engine::GameObject* coll);
    engine::Sequence SewBack();

    static void register_type();

  private:
    bool veins() const { return name() == "moving_sew"; }
    void startStitch(engine::GameObject& point);

    engine::Ref<engine::GameObject> tray_sew;
    engine::Ref<HS_Tools> _manager;
    engine::Ref<HS_Sew> _sew;
    engine::Ref<SoundController> _sc;
};

}  // namespace heart
