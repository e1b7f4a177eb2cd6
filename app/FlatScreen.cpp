/*
 * Measures how long the screen stays one flat colour, fed one frame at a time by look, which
 * compares each small rendering's pixels with its first.
 */
#include "app/FlatScreen.h"

#include <cstdlib>
#include <sstream>

#include "engine/Engine.h"

namespace app {

bool is_flat(const engine::render::Image& image, int tolerance) {
    const auto& d = image.data();
    if (d.size() < 4) return true;
    for (size_t i = 4; i + 3 < d.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(d[i + c]) - int(d[c])) > tolerance) return false;
    return true;
}

void FlatScreenWatch::look(engine::Engine& engine) {
    renderer_.render(engine, small_);
    double now = engine.time().unscaled_time;
    if (!is_flat(small_)) {
        run_ = 0;
        run_scene_.clear();
        return;
    }
    // An empty scene name marks that no flat run is open.
    if (run_scene_.empty()) {
        run_start_ = now;
        run_scene_ = engine.active_scene_name();
    }
    // Adding the frame's own duration makes a single flat frame of 0.02 s count as 0.02, not 0.
    run_ = now - run_start_ + engine.time().unscaled_delta_time;
    if (run_ > longest_) {
        longest_ = run_;
        std::ostringstream w;
        w << run_scene_ << " at " << run_start_ << " s";
        where_ = w.str();
    }
}

}  // namespace app
