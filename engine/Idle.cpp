// What a frame would do by itself if nothing else happened: the question a window asks before it sleeps.
#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

double Engine::seconds_to_due() const {
    if (!start_queue_.empty() || pending_load_ || !async_loads_.empty()) return 0;
    Scheduler::NextDue next = scheduler_->next_due();
    double game = next.game;
    for (const auto& d : destroys_)
        if (!d.target.empty()) game = std::min(game, std::max(0.0, d.due - time_.time));
    // Game time stands still at time scale 0.
    double real = time_.time_scale > 0 ? game / time_.time_scale : kNever;
    if (game == 0) real = 0;
    return std::min(real, next.unscaled);
}

}  // namespace engine
