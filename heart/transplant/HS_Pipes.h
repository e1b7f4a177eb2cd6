#pragma once

#include "engine/Component.h"

namespace heart {

// The count of heart-lung machine pipes tapped away, shared by every pipe.
class HS_Pipes : public engine::Behaviour {
  public:
    int pipe_no = 0;

    static void register_type();
};

}  // namespace heart
