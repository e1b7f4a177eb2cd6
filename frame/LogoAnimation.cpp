/*
 * Swaps a logo's frames forward and back on a timer, with heartbeat starting one sequence per
 * beat.
 */
#include "frame/LogoAnimation.h"

#include "engine/Reflection.h"
#include "engine/render/Sprites.h"

namespace frame {

void LogoAnimation::Start() {
    logo_image = get_component<engine::Image>();
    // The first beat comes after 0.5 s. A beat lasts about 14 * 0.05 = 0.7 s, so it ends before
    // the next one starts.
    invoke_repeating("heartbeat", 0.5f, 1.5f);
}

void LogoAnimation::heartbeat() {
    start_sequence("start");
}

engine::Sequence LogoAnimation::start() {
    for (int i = 1; i <= 7; ++i) {
        logo_image->sprite = engine::Sprites::load(logo_location + std::to_string(i));
        co_await engine::Wait{0.05f};
    }
    // Frame 7 is shown twice running, and the logo rests on frame 1.
    for (int i = 7; i >= 1; --i) {
        logo_image->sprite = engine::Sprites::load(logo_location + std::to_string(i));
        logo_image->set_enabled(true);
        co_await engine::Wait{0.05f};
    }
}

void LogoAnimation::register_type() {
    engine::Registry::instance()
        .add<LogoAnimation>("LogoAnimation")
        .field("logo_location", &LogoAnimation::logo_location)
        .method("heartbeat", &LogoAnimation::heartbeat)
        .sequence("start", &LogoAnimation::start);
}

}  // namespace frame
