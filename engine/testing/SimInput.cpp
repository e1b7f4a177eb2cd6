/*
 * Turns test gestures on objects named by path into pointer steps queued in the input system. A
 * gesture first resolves its points to screen coordinates and queues its press, moves and release
 * only when they are all found, so a failed one returns false with a reason and sends no input.
 * The queue is played by running the simulation until nothing is pending, which means a gesture
 * advances game time before it returns. Tilt is different: it sets a state and runs no frame.
 */
#include "engine/testing/SimInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

namespace {

// Returns false so that a caller can report and leave in one statement; with a null `error` the
// reason is dropped.
bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// Both edges count as inside: on a screen 800 wide, x = 0 and x = 800 pass and x = 801 fails. The
// finite test turns away NaN and infinity, and z plays no part.
std::optional<Vector2> on_screen(const Vector3& p, const std::string& what, std::string* error) {
    Vector2 s{p.x, p.y};
    bool inside = std::isfinite(s.x) && std::isfinite(s.y) && s.x >= 0 && s.y >= 0 &&
                  s.x <= static_cast<float>(Screen::width()) && s.y <= static_cast<float>(Screen::height());
    if (!inside) {
        fail(error,
             what + " is off the screen, at (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")");
        return std::nullopt;
    }
    return s;
}

// Plays the queued pointer steps, one frame each.
void flush(Sim& sim) {
    auto& input = InputSystem::ensure(sim.engine());
    while (input.script_pending())
        sim.frames(1);
}

GameObject* active_object(Sim& sim, std::string_view path, std::string* error) {
    GameObject* o = sim.find(path);
    if (!o) fail(error, "no active object at \"" + std::string(path) + "\"");
    return o;
}

bool drag_between(Sim& sim, const Vector2& from, const Vector2& to, float hold, float duration) {
    auto& input = InputSystem::ensure(sim.engine());
    // At least one move is made, so a zero duration still reaches `to`. For 0.4 seconds at a frame
    // time of 0.02 there are 20 moves, and the last has t = 1, which is `to` itself.
    int moves = std::max(1, static_cast<int>(std::lround(duration / sim.engine().frame_time())));
    input.script_pointer_down(from);
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        input.script_pointer_move(from + (to - from) * t);
    }
    // The moves are played out first, so the hold time starts with the finger already at `to`.
    flush(sim);
    if (hold > 0) sim.run(hold);
    input.script_pointer_up();
    flush(sim);
    return true;
}

}  // namespace

std::optional<Vector2> screen_point_of(const GameObject& object, std::string* error) {
    std::string what = "\"" + object.transform().path() + "\"";
    if (auto* rt = dynamic_cast<const RectTransform*>(&object.transform())) {
        auto corners = rt->world_corners();
        // Corners 0 and 2 are taken as diagonal, so their midpoint is the centre even when the
        // rectangle is rotated.
        Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        auto* canvas = object.get_component_in_parent<Canvas>();
        Camera* camera = canvas ? canvas->root_canvas()->event_camera() : nullptr;
        // Without a canvas or an event camera, the rectangle's coordinates are used as screen
        // coordinates unchanged.
        if (!camera) return on_screen(centre, what, error);
        return on_screen(camera->world_to_screen_point(centre), what, error);
    }
    Camera* camera = Camera::main();
    if (!camera) {
        fail(error, what + " is in the world but the scene has no camera");
        return std::nullopt;
    }
    Vector3 centre = object.transform().position();
    if (auto* c = object.get_component<Collider2D>()) {
        Rect b = c->bounds();
        centre = {b.x + b.width * 0.5f, b.y + b.height * 0.5f, centre.z};
    } else if (auto* r = object.get_component<Renderer>()) {
        centre = r->bounds().center;
    }
    return on_screen(camera->world_to_screen_point(centre), what, error);
}

namespace {

// Where the finger goes for the active object at `path`.
std::optional<Vector2> point_of(Sim& sim, std::string_view path, std::string* error) {
    GameObject* o = active_object(sim, path, error);
    return o ? screen_point_of(*o, error) : std::nullopt;
}

}  // namespace

bool tap(Sim& sim, std::string_view path, std::string* error) {
    auto p = point_of(sim, path, error);
    if (!p) return false;
    auto& input = InputSystem::ensure(sim.engine());
    input.script_pointer_down(*p);
    input.script_pointer_up();
    flush(sim);
    return true;
}

bool drag(Sim& sim, std::string_view from, std::string_view to, float hold, float duration,
          std::string* error) {
    auto pa = point_of(sim, from, error);
    // The second path is resolved only after the first succeeds, so `error` keeps the first
    // reason. Both points are fixed before the press: a target that moves during the drag is not
    // followed.
    auto pb = pa ? point_of(sim, to, error) : std::nullopt;
    if (!pa || !pb) return false;
    return drag_between(sim, *pa, *pb, hold, duration);
}

bool drag_to_point(Sim& sim, std::string_view from, const Vector2& world_point, float hold, float duration,
                   std::string* error) {
    auto pa = point_of(sim, from, error);
    if (!pa) return false;
    Camera* camera = Camera::main();
    if (!camera) return fail(error, "the scene has no camera to find a world point through");
    Vector3 world{world_point.x, world_point.y, 0};
    auto pb = on_screen(
        camera->world_to_screen_point(world),
        "the point (" + std::to_string(world_point.x) + ", " + std::to_string(world_point.y) + ")", error);
    if (!pb) return false;
    return drag_between(sim, *pa, *pb, hold, duration);
}

bool hold(Sim& sim, std::string_view path, float seconds, std::string* error) {
    auto p = point_of(sim, path, error);
    if (!p) return false;
    auto& input = InputSystem::ensure(sim.engine());
    input.script_pointer_down(*p);
    // The press is played before the timed run, so `seconds` counts from a finger that is already
    // down.
    flush(sim);
    if (seconds > 0) sim.run(seconds);
    input.script_pointer_up();
    flush(sim);
    return true;
}

void tilt(Sim& sim, const Vector3& acceleration) {
    // The caller has to run frames afterwards for the game to see the new value.
    InputSystem::ensure(sim.engine()).set_acceleration(acceleration);
}

void back(Sim& sim) {
    InputSystem::ensure(sim.engine()).press_key(Key::Escape);
    sim.frames(2);
}

}  // namespace engine::testing
