#pragma once

#include "kit/RunState.h"

namespace eye {

// The eye level being played or about to be played; travels between scenes for the run.
class Constants_Eye {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int GP_NO = 1;
    };
    inline static int& GP_NO = kit::RunState::of<RunValues>().GP_NO;
};

}  // namespace eye
