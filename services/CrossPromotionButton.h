#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace services {

// A scene's way to the run's cross-promotion: the persistent panel belongs to the scene that made it first,
// so a later scene reaches it through the one live instance. Its button shows only while a promotion is
// ready, so it never sits there doing nothing.
class CrossPromotionButton : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> button;

    void Show();

    void Update() override;

    static void register_type();
};

}  // namespace services
