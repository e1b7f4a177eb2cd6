#pragma once

namespace engine {

// The frame clock of one engine; game code reads it through Time.
struct TimeState {
    // Times this close count as reached, so a wait of 0.1 s ends on the frame whose clock sums to 0.1.
    static constexpr double epsilon = 1e-6;

    double time = 0;
    double unscaled_time = 0;
    double fixed_time = 0;
    double level_load_time = 0;
    float delta_time = 0;
    float unscaled_delta_time = 0;
    float time_scale = 1;
    float fixed_delta_time = 0.02f;
    float maximum_delta_time = 1.0f / 3.0f;
    int frame_count = 0;
    bool in_fixed_step = false;
    double fixed_accumulator = 0;
};

}  // namespace engine
