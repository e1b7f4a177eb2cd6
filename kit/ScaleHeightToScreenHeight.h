#pragma once

#include "engine/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace kit {

// Stretches its sprite vertically to the screen's height.
class ScaleHeightToScreenHeight : public engine::Behaviour {
  public:
    void Start() override;
    void Update() override;
    void Resize();

  private:
    engine::Ref<engine::SpriteRenderer> sr;
};

}  // namespace kit
