#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"

namespace kit {

// On the camera: scrolls it sideways and keeps tiled background layers covering the screen, each layer
// following the camera by its depth.
class ParallaxEffect : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> levels;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vector2 screenBounds;
    float choke = 0;
    float scrollSpeed = 0;
    engine::Vector3 lastScreenPosition;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void loadChildObjects(engine::GameObject& obj);
    void repositionChildObjects(engine::GameObject& obj);
};

}  // namespace kit
