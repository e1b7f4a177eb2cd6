#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace kit {

// The settings fans' way of moving a button: a position tween component of its own from where the button
// stands to `to` (local), after `delay`; `finished` runs when it arrives. The fan removes the components with
// `end_slides` once it has opened or closed.
void slide_button(engine::GameObject& button, const engine::Vector3& to, float duration, float delay = 0,
                  std::function<void()> finished = {});
void end_slides(engine::GameObject& button);

}  // namespace kit
