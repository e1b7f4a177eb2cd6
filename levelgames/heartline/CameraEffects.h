#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace levelgames {

class CircleMovement;

// The camera's lagging follow of its target in x and y.
class CameraController : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> target;
    float lerp = 5;

    void LateUpdate() override;
    static void register_type();
};

// Keeps its object's whole sprite inside the first view of the main camera.
class Boundaries : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteRenderer> Rendera;
    engine::Ref<engine::Camera> MainCamera;

    void Start() override;
    void LateUpdate() override;
    static void register_type();

  private:
    bool ready_ = false;
    engine::Vector2 playerSize;
    float distance = 0;
    float leftBorder = 0, rightBorder = 0, bottomBorder = 0, topBorder = 0;
};

// A background that drifts while a run plays and wraps from its end mark to its start mark.
class BackgroundMoveScript : public engine::Behaviour {
  public:
    engine::Ref<CircleMovement> circleMovement;
    float scrollSpeed = 0;
    engine::Ref<engine::Transform> End_Post;
    engine::Ref<engine::Transform> Start_Post;

    void Update() override;
    // One step of the critically damped spring (smooth time 0.3 s) from rest toward `distance` away.
    static float smooth_step(float distance, float dt);
    static void register_type();
};

// A smoothly drifting value in -1..1 from two-dimensional noise, started at a random place.
class Noise {
  public:
    engine::Vector2 seed;
    float speed = 0;

    explicit Noise(float speed);
    float next(float dt);
};

// Shakes its object by two layers of noise, a big slow one and a small fast one.
class CameraShaker : public engine::Behaviour {
  public:
    float bigRadius = 3;
    float bigSpeed = 0.5f;
    float smallRadius = 0.5f;
    float smallSpeed = 2;
    float waitTime = 0;
    float ShakeTime = 0;

    void ShakeCam();
    engine::Sequence ShakeWait();
    void Update() override;
    bool shaking() const { return ToShake; }
    static void register_type();

  private:
    engine::Vector3 initPos;
    Noise noiseBigX{0}, noiseBigY{0}, noiseSmallX{0}, noiseSmallY{0};
    bool ToShake = false;
};

}  // namespace levelgames
