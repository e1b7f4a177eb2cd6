#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"
#include "heart/frame/SoundController.h"

namespace heart {

class HS_Tools;

// The clip picture of the clips tool: each free clip point it touches gets a clip; the eleventh ends the
// clips, moves the clip and cut points with the rib cage and hands over to tool 5.
class HS_ClipCollision : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> clipcoll;
    engine::Ref<engine::GameObject> pliercoll;
    engine::Ref<engine::GameObject> skeletonParent;
    int clip = 0;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();

  private:
    engine::Ref<engine::GameObject> tray_clip;
    engine::Ref<HS_Tools> _manager;
    engine::Ref<SoundController> _sc;
};

}  // namespace heart
