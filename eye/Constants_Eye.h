#pragma once

// The eye level being played or about to be played; travels between scenes for the run.
class Constants_Eye {
  public:
    inline static int GP_NO = 1;
};
