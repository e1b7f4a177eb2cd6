#pragma once

#include "engine/Component.h"
#include "engine/render/Renderer.h"

namespace kit {

// Scrolls the texture of a flat rectangle, as on a heart monitor.
class QuadHeartbeatAnimation : public engine::Behaviour {
  public:
    float scrollSpeed = -0.5f;
    engine::Ref<engine::Renderer> rend;
    float offset = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace kit
