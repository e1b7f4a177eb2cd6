#pragma once

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace Injection_Module {

// The injection hospital's splash: sound on at every start, then the scene at build index 1.
class SplashManager : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence loadScene();

    static void register_type();
};

}  // namespace Injection_Module
