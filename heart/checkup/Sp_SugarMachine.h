#pragma once

#include "engine/Component.h"

namespace heart {

// Marks the glucose meter's device object; it does nothing.
class Sp_SugarMachine : public engine::Behaviour {
  public:
    static void register_type();
};

}  // namespace heart
