#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace services {

// Shows the portrait or the landscape form of the star rating dialog when the dialog opens.
class RateUsOrientationManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> PortraitDialog;
    engine::Ref<engine::GameObject> LandscapeDialog;

    void OnEnable() override;

    static void register_type();
};

}  // namespace services
