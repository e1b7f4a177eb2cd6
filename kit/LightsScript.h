#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace kit {

// Two lights blinking against each other: the side light brightens while the middle one dims.
class LightsScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> sideLight;
    engine::Ref<engine::GameObject> midLight;
    float alpha = 0;
    float alpha2 = 1;

    void Start() override;
    void SideLightStart();
};

}  // namespace kit
