#pragma once

#include "engine/Component.h"

namespace kit {

// Spins its object about z.
class PowerUp : public engine::Behaviour {
  public:
    float rotationSpeed = 99;
    bool reverse = false;

    void Update() override;
};

}  // namespace kit
