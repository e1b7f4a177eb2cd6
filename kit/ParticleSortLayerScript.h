#pragma once

#include "engine/Component.h"
#include "engine/render/ParticleSystem.h"

namespace kit {

// Draws a particle system on the "Foreground" sorting layer.
class ParticleSortLayerScript : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> particle;

    void Start() override;
};

}  // namespace kit
