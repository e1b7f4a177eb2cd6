#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

namespace heart {

// The heart family's progress bar: slides in while a tool is held on its target and fills in steps of 0.01.
class SP_Bar : public engine::Behaviour {
  public:
    // Its fill amount is kept within 0..1 by the image.
    engine::Ref<engine::Image> bar_load;

    void BringBar();
    void BarBack();
    void ClearBar();
    float GetFillAmount();
    void _LoadBar(float amt);
    engine::Sequence LoadBar(float amt);

    static void register_type();
};

}  // namespace heart
