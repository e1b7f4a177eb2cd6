#pragma once

#include "kit/RunState.h"

namespace kit {

// Indexes of a patient's three faces (plain statics, not constants, as the game has them).
class Expressions {
    struct RunValues {
        int normal = 0;
        int happy = 1;
        int pain = 2;
    };

  public:
    inline static int& normal = kit::RunState::of<RunValues>().normal;
    inline static int& happy = kit::RunState::of<RunValues>().happy;
    inline static int& pain = kit::RunState::of<RunValues>().pain;
};

}  // namespace kit
