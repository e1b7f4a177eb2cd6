#pragma once

#include "engine/Component.h"

namespace services {

// Saves a capture of the screen at twice its resolution every frame while the space key is held.
class screenshot : public engine::Behaviour {
  public:
    void Update() override;

    static void register_type();
};

}  // namespace services
