#pragma once

namespace kit {

// Indexes of a patient's three faces (plain statics, not constants, as the game has them).
class Expressions {
  public:
    inline static int normal = 0;
    inline static int happy = 1;
    inline static int pain = 2;

    static void resetToLaunchValues();
};

}  // namespace kit
