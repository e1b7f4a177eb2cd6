#pragma once

#include "engine/Component.h"

namespace services {

// A marker the cross-promotion scenes carry; it has no behaviour of its own.
class CrossPromoScript : public engine::Behaviour {
  public:
    static void register_type();
};

}  // namespace services
