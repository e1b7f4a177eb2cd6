#pragma once

#include "engine/Component.h"

namespace Mother_Module {

// A piece of the hair mask: the trimmer's first touch takes it away, so the trimmer counts it once.
class MaskColliders : public engine::Behaviour {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();
};

}  // namespace Mother_Module
