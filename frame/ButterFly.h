/*
 * Declares a component that swaps one image between two sprites through a repeating call begun in
 * Start and registered by name.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace frame {

// A two-frame flapping picture.
class ButterFly : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> image;
    engine::Sprite a;
    engine::Sprite b;

    void flyAnimation();

    void Start() override;

    static void register_type();
};

}  // namespace frame
