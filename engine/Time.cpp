/*
 * Answers game code's clock reads from the current engine's time state, so the engine must exist
 * first; clocks kept in double narrow to float only on return.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

// Inside a fixed step this reads the fixed clock, as delta_time() does, so code shared by both
// updates sees a matching pair.
float Time::time() {
    auto& t = Engine::current().time();
    return static_cast<float>(t.in_fixed_step ? t.fixed_time : t.time);
}
float Time::delta_time() {
    auto& t = Engine::current().time();
    return t.in_fixed_step ? t.fixed_delta_time : t.delta_time;
}
float Time::unscaled_time() {
    return static_cast<float>(Engine::current().time().unscaled_time);
}
float Time::unscaled_delta_time() {
    return Engine::current().time().unscaled_delta_time;
}
float Time::time_scale() {
    return Engine::current().time().time_scale;
}
void Time::set_time_scale(float s) {
    // Negative scales become 0 and non-finite ones 1: -2 gives 0, NaN gives 1.
    Engine::current().time().time_scale = std::max(0.0f, std::isfinite(s) ? s : 1.0f);
}
float Time::fixed_delta_time() {
    return Engine::current().time().fixed_delta_time;
}
float Time::fixed_time() {
    return static_cast<float>(Engine::current().time().fixed_time);
}
int Time::frame_count() {
    return Engine::current().time().frame_count;
}
float Time::time_since_level_load() {
    auto& t = Engine::current().time();
    return static_cast<float>(t.time - t.level_load_time);
}

}  // namespace engine
