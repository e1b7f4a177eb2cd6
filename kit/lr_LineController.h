#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/render/LineRenderer.h"

namespace kit {

// Keeps a line renderer's points on a list of objects.
class lr_LineController : public engine::Behaviour {
  public:
    engine::Ref<engine::LineRenderer> lr;
    std::vector<engine::Ref<engine::Transform>> points;

    void Awake() override;
    void Update() override;

    void SetUpLine(std::vector<engine::Ref<engine::Transform>> newPoints);
};

}  // namespace kit
