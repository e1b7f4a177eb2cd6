#pragma once

namespace heart {

// The heart hospital's choice of the run, carried from one scene to the next and never saved.
class Constans {
  public:
    // Current heart level, 1 to 8.
    inline static int GP_NO = 1;
    // Current heart character, 1 to 5.
    inline static int CHAR_NO = 1;
    // The player is coming back from a level end.
    inline static bool OpenedNewSceane = false;

    static void register_statics();
};

}  // namespace heart
