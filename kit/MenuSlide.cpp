/*
 * Slides buttons by adding a position tween to each one, and clears them by destroying every such
 * tween on the button, whoever added it.
 */
#include "kit/MenuSlide.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/tween/TweenPosition.h"

namespace kit {

void slide_button(engine::GameObject& button, const engine::Vector3& to, float duration, float delay,
                  std::function<void()> finished) {
    auto& tween = button.add_component<engine::TweenPosition>();
    // Kept off while its values are filled in, so that it starts with the right ends, delay and
    // listener.
    tween.set_enabled(false);
    tween.from = button.transform().local_position();
    tween.to = to;
    tween.duration = duration;
    tween.delay = delay;
    if (finished) tween.on_finished.add_listener(std::move(finished));
    tween.set_enabled(true);
}

void end_slides(engine::GameObject& button) {
    for (auto* tween : button.get_components<engine::TweenPosition>())
        engine::destroy(tween);
}

}  // namespace kit
