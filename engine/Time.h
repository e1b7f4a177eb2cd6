#pragma once

namespace engine {

// The frame clock the game reads (of the current engine).
class Time {
  public:
    static float time();
    static float delta_time();
    static float unscaled_time();
    static float unscaled_delta_time();
    static float time_scale();
    static void set_time_scale(float scale);
    static float fixed_delta_time();
    static float fixed_time();
    static int frame_count();
    static float time_since_level_load();
};

}  // namespace engine
