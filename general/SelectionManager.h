#pragma once

#include "engine/Component.h"

namespace GeneralHospital_Module {

// The general hospital's selection screen.
class SelectionManager : public engine::Behaviour {
  public:
    // Index of the level last opened, in the order of the level scene names.
    inline static int _Levelno = 0;

    static void register_type();
};

}  // namespace GeneralHospital_Module
