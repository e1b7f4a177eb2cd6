#pragma once

#include "kit/RunState.h"

namespace heart {

// The heart hospital's choice of the run, carried from one scene to the next and never saved.
class Constans {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int GP_NO = 1;
        int CHAR_NO = 1;
        bool OpenedNewSceane = false;
    };
    // Current heart level, 1 to 8.
    inline static int& GP_NO = kit::RunState::of<RunValues>().GP_NO;
    // Current heart character, 1 to 5.
    inline static int& CHAR_NO = kit::RunState::of<RunValues>().CHAR_NO;
    // The player is coming back from a level end.
    inline static bool& OpenedNewSceane = kit::RunState::of<RunValues>().OpenedNewSceane;
};

}  // namespace heart
