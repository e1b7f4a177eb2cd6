#pragma once

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace kit {

// A fill bar that glides toward the value the tools set, by the fill image's height or its fill amount.
class ProgressBar : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> progressBarFill;
    bool useScale = true;
    float fillValue = 0;

    void Awake() override;
    void Update() override;

    void UpdateBarFill(float newValue);

  private:
    engine::Ref<engine::Transform> pbTransform;
};

}  // namespace kit
