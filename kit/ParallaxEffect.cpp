/*
 * Moves the camera sideways in Update and then, in LateUpdate, recycles the background tiles and
 * shifts each layer by a share of the camera's movement. Start has to run first: it measures the
 * screen, turns each layer into a row of child tiles and records the position the first difference
 * is taken from. Recycling relies on child order being left-to-right order.
 */
#include "kit/ParallaxEffect.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace kit {

namespace {

// The platform's critically damped smoothing step; maximum speed unlimited.
engine::Vector3 smooth_damp(const engine::Vector3& current, const engine::Vector3& target,
                            engine::Vector3& velocity, float smooth_time, float dt) {
    smooth_time = std::max(0.0001f, smooth_time);
    float omega = 2.0f / smooth_time;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    engine::Vector3 change = current - target;
    engine::Vector3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    engine::Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the step went past the target; it then lands exactly on it and,
    // as the difference is now zero, the velocity ends at zero.
    if (engine::Vector3::dot(target - current, output - target) > 0) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : engine::Vector3{};
    }
    return output;
}

}  // namespace

void ParallaxEffect::Start() {
    mainCamera = get_component<engine::Camera>();
    engine::Vector3 corner = mainCamera->screen_to_world_point({static_cast<float>(engine::Screen::width()),
                                                                static_cast<float>(engine::Screen::height()),
                                                                mainCamera->transform().position().z});
    screenBounds = {corner.x, corner.y};
    for (auto& level : levels)
        loadChildObjects(*level);
    lastScreenPosition = transform().position();
}

void ParallaxEffect::loadChildObjects(engine::GameObject& obj) {
    auto* sprite = obj.get_component<engine::SpriteRenderer>();
    float objectWidth = sprite->bounds().size().x - choke;
    if (!(objectWidth > 0)) {
        // Tiles no wider than their overlap would never cover the screen.
        engine::log_warning("ParallaxEffect: layer " + obj.name() + " is not wider than choke; left untiled");
        return;
    }
    // The loop below runs to childsNeeded inclusive, one tile more than fills the width. With
    // screenBounds.x 9, a sprite 5 wide and choke 0.5, 18 / 4.5 gives 4, so five tiles stand at x
    // 0, 4.5, 9, 13.5 and 18.
    int childsNeeded = static_cast<int>(std::ceil(screenBounds.x * 2 / objectWidth));
    engine::Engine& engine = game_object().engine();
    // Tiles are copied from this early clone, because copying obj itself would also copy the tiles
    // already placed under it.
    engine::GameObject* clone = engine.instantiate(obj);
    for (int i = 0; i <= childsNeeded; ++i) {
        engine::GameObject* c = engine.instantiate(*clone);
        c->transform().set_parent(&obj.transform());
        engine::Vector3 at = obj.transform().position();
        c->transform().set_position({objectWidth * i, at.y, at.z});
        c->set_name(obj.name() + std::to_string(i));
    }
    engine.destroy(clone);
    engine.destroy(sprite);
}

void ParallaxEffect::Update() {
    // Velocity starts at zero each frame, so every step begins a new glide: with scrollSpeed 5 and
    // a 0.02 s frame the camera moves about 0.04.
    engine::Vector3 velocity;
    engine::Vector3 here = transform().position();
    transform().set_position(smooth_damp(here, here + engine::Vector3{scrollSpeed, 0, 0}, velocity, 0.3f,
                                         engine::Time::delta_time()));
}

void ParallaxEffect::repositionChildObjects(engine::GameObject& obj) {
    auto children = obj.get_components_in_children<engine::Transform>();
    if (children.size() <= 1) return;
    engine::Transform* firstChild = children[1];
    engine::Transform* lastChild = children.back();
    float halfObjectWidth =
        lastChild->game_object().get_component<engine::SpriteRenderer>()->bounds().extents.x - choke;
    engine::Vector3 camera = transform().position();
    engine::Vector3 first = firstChild->position();
    engine::Vector3 last = lastChild->position();
    // At most one tile moves per layer and frame, and its sibling place changes along with its
    // position so that the first and last child remain the leftmost and rightmost.
    if (camera.x + screenBounds.x > last.x + halfObjectWidth) {
        firstChild->set_as_last_sibling();
        firstChild->set_position({last.x + halfObjectWidth * 2, last.y, last.z});
    } else if (camera.x - screenBounds.x < first.x - halfObjectWidth) {
        lastChild->set_as_first_sibling();
        lastChild->set_position({first.x - halfObjectWidth * 2, first.y, first.z});
    }
}

void ParallaxEffect::LateUpdate() {
    engine::Vector3 camera = transform().position();
    for (auto& level : levels) {
        repositionChildObjects(*level);
        // Camera z -10 and layer z 40 give ratio 0.25, so the layer follows 0.75 of the camera's
        // movement; a layer at z 0 gives infinity, clamped to 1, and stays put.
        float ratio = std::fabs(camera.z / level->transform().position().z);
        // A layer and camera both at z 0 would give no number: the layer then stays, as at equal depths.
        float parallaxSpeed = std::isnan(ratio) ? 0.0f : 1 - engine::mathf::clamp01(ratio);
        float difference = camera.x - lastScreenPosition.x;
        level->transform().translate(engine::Vector3::right() * (difference * parallaxSpeed));
    }
    lastScreenPosition = camera;
}

}  // namespace kit
