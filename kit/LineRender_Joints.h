#pragma once

#include <vector>

#include "engine/Component.h"
#include "kit/lr_LineController.h"

namespace kit {

// Hands its list of joints to a line controller when it starts.
class LineRender_Joints : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<lr_LineController> line;

    void Start() override;
};

}  // namespace kit
