#pragma once

#include "engine/Component.h"

namespace frame {

// A scene button back to the hub.
class BackButton : public engine::Behaviour {
  public:
    void GoBack();

    static void register_type();
};

}  // namespace frame
