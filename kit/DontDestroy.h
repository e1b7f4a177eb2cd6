#pragma once

#include "engine/Component.h"

namespace Injection_Module {

// Keeps its object across scene loads.
class DontDestroy : public engine::Behaviour {
  public:
    void Start() override;
};

}  // namespace Injection_Module
