#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Injection_Module {

// Lifts (or lowers) every sprite under a parent in the drawing order.
class ChangeLayeringOrder : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> parent;
    int ordersToAdd = 0;

    void ChangeLayerOrder();
};

}  // namespace Injection_Module
