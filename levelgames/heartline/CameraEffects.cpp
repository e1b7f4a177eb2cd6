/*
 * Moves things frame by frame in the heart line scene: an eased follow, a clamp to the screen
 * edges, a background that drifts and wraps, and a noise shake. The follow and the clamp run in
 * LateUpdate, after the frame's Update calls have set their positions. The background takes its
 * cue from the run flags of CircleMovement. ShakeCam starts the shake, the ShakeWait sequence
 * times it and Update draws it, with ToShake as the switch between the two.
 */
#include "levelgames/heartline/CameraEffects.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/Perlin.h"
#include "levelgames/heartline/CircleMovement.h"

namespace levelgames {

void CameraController::LateUpdate() {
    if (!target) {
        engine::log_error("Please Assign all the variables");
        return;
    }
    // The factor is the share of the remaining gap closed in this frame: at lerp 5 and 0.02 s it
    // is 0.1, so a gap of 10 shrinks to 9. The clamp keeps a long frame from carrying the camera
    // past its target.
    float t = std::clamp(engine::Time::delta_time() * lerp, 0.0f, 1.0f);
    engine::Vector3 p = transform().position();
    engine::Vector3 to = target->position();
    transform().set_position({p.x + (to.x - p.x) * t, p.y + (to.y - p.y) * t, p.z});
}

void CameraController::register_type() {
    engine::Registry::instance()
        .add<CameraController>("CameraController")
        .field("target", &CameraController::target)
        .field("lerp", &CameraController::lerp);
}

// Measures the borders once. If the camera or the sprite is missing, ready_ stays false and
// LateUpdate leaves the object alone.
void Boundaries::Start() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !Rendera) {
        engine::log_warning("Please assign all the variables");
        return;
    }
    engine::Bounds b = Rendera->bounds();
    playerSize = {b.size().x, b.size().y};
    // The viewport conversion needs a depth from the camera, so the edges are taken at the
    // object's own depth.
    distance = transform().position().z - cam->transform().position().z;
    // Half the sprite is taken off each edge: a left edge at -9 and a sprite 2 wide give a border
    // of -8. The sprite must fit in the view, because std::clamp needs its low bound no greater
    // than its high one.
    leftBorder = cam->viewport_to_world_point({0, 0, distance}).x + playerSize.x / 2;
    rightBorder = cam->viewport_to_world_point({1, 0, distance}).x - playerSize.x / 2;
    bottomBorder = cam->viewport_to_world_point({0, 0, distance}).y + playerSize.y / 2;
    topBorder = cam->viewport_to_world_point({0, 1, distance}).y - playerSize.y / 2;
    ready_ = true;
}

void Boundaries::LateUpdate() {
    if (!ready_) return;
    engine::Vector3 p = transform().position();
    transform().set_position(
        {std::clamp(p.x, leftBorder, rightBorder), std::clamp(p.y, bottomBorder, topBorder), p.z});
}

void Boundaries::register_type() {
    engine::Registry::instance()
        .add<Boundaries>("Boundaries")
        .field("Rendera", &Boundaries::Rendera)
        .field("MainCamera", &Boundaries::MainCamera);
}

float BackgroundMoveScript::smooth_step(float distance, float dt) {
    float x = 2 * dt / 0.3f;
    // The long denominator approximates e to the x, so the quotient is the share of the distance
    // still left after dt. At dt 0.02, x is about 0.133 and the step is about 0.8 percent of the
    // distance.
    return distance * (1 - (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x));
}

void BackgroundMoveScript::Update() {
    if (!circleMovement || !circleMovement->started || circleMovement->isOver) return;
    engine::Vector3 p = transform().position();
    // The spring starts from rest again in each frame, so scrollSpeed is a distance fed to it and
    // not units per second: 10 with a 0.02 s frame moves the background by about 0.08.
    p.x += smooth_step(scrollSpeed, engine::Time::delta_time());
    transform().set_position(p);
    // The wrap takes the start mark's whole position, y and z included, and drops any overshoot
    // past the end mark.
    if (End_Post && Start_Post && p.x >= End_Post->position().x)
        transform().set_position(Start_Post->position());
}

void BackgroundMoveScript::register_type() {
    engine::Registry::instance()
        .add<BackgroundMoveScript>("BackgroundMoveScript")
        .field("CircleMovement", &BackgroundMoveScript::circleMovement)
        .field("scrollSpeed", &BackgroundMoveScript::scrollSpeed)
        .field("End_Post", &BackgroundMoveScript::End_Post)
        .field("Start_Post", &BackgroundMoveScript::Start_Post);
}

// The random start keeps two noises of equal speed from moving in step.
Noise::Noise(float s) : seed(engine::Random::value(), engine::Random::value()), speed(s) {}

float Noise::next(float dt) {
    seed.x += speed * dt;
    seed.y += speed * dt;
    // Stretches noise in 0..1 to -1..1, so 0.75 becomes 0.5.
    return 2 * levelgames::perlin(seed.x, seed.y) - 1;
}

void CameraShaker::ShakeCam() {
    if (ToShake) return;
    start_sequence("ShakeWait");
    levelgames::vibrate();
}

engine::Sequence CameraShaker::ShakeWait() {
    co_await engine::Wait{waitTime};
    // Taken after the wait, so the shake centres on where the object is by then, and before
    // ToShake is set, because Update builds on it.
    initPos = transform().position();
    noiseBigX = Noise(bigSpeed);
    noiseBigY = Noise(bigSpeed);
    noiseSmallX = Noise(smallSpeed);
    noiseSmallY = Noise(smallSpeed);
    ToShake = true;
    co_await engine::Wait{ShakeTime};
    ToShake = false;
    levelgames::vibrate();
}

void CameraShaker::Update() {
    if (!ToShake) return;
    float dt = engine::Time::delta_time();
    float bx = noiseBigX.next(dt), by = noiseBigY.next(dt), sx = noiseSmallX.next(dt),
          sy = noiseSmallY.next(dt);
    // Offsets are added to initPos and not to the current position, so they never pile up. With
    // the default radii an axis strays at most 3 + 0.5 = 3.5 units.
    transform().set_position({initPos.x + bx * bigRadius + sx * smallRadius,
                              initPos.y + by * bigRadius + sy * smallRadius, initPos.z});
}

void CameraShaker::register_type() {
    engine::Registry::instance()
        .add<CameraShaker>("CameraShaker")
        .field("bigRadius", &CameraShaker::bigRadius)
        .field("bigSpeed", &CameraShaker::bigSpeed)
        .field("smallRadius", &CameraShaker::smallRadius)
        .field("smallSpeed", &CameraShaker::smallSpeed)
        .field("waitTime", &CameraShaker::waitTime)
        .field("ShakeTime", &CameraShaker::ShakeTime)
        .method("ShakeCam", &CameraShaker::ShakeCam)
        .sequence("ShakeWait", &CameraShaker::ShakeWait);
}

}  // namespace levelgames
