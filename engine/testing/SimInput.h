#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/testing/Sim.h"

namespace engine::testing {

// Real input for tests and scenarios, through the input system's scripted pointer: each press, move and
// release gets its own frame, as a finger would give them.

// Where a finger touches an object: a UI element at the screen point of its rectangle's centre, a world
// object at its collider's centre (else its drawn bounds' centre, else its position) through the main
// camera. nullopt, with the reason in `error`, when there is no such point on the screen.
std::optional<Vector2> screen_point_of(const GameObject& object, std::string* error = nullptr);

// Press and release on the active object at `path`. False, with the reason, when it is not there.
bool tap(Sim& sim, std::string_view path, std::string* error = nullptr);
// Press on `from`, move to `to` over `duration` seconds (one move per frame), keep holding `hold` seconds,
// release.
bool drag(Sim& sim, std::string_view from, std::string_view to, float hold = 0, float duration = 0.4f,
          std::string* error = nullptr);
// The same to a world point (seen through the main camera).
bool drag_to_point(Sim& sim, std::string_view from, const Vector2& world_point, float hold = 0,
                   float duration = 0.4f, std::string* error = nullptr);
// Press on `path`, keep the finger still `seconds`, release.
bool hold(Sim& sim, std::string_view path, float seconds, std::string* error = nullptr);
// Holds the device at this acceleration (in units of gravity) from the next frame on, until the next tilt.
void tilt(Sim& sim, const Vector3& acceleration);
// The device's back key, pressed and released.
void back(Sim& sim);

}  // namespace engine::testing
