#pragma once

namespace engine {

class Engine;
class GameObject;

// An engine service (physics, input, tweens, rendering, audio) plugged into the frame at fixed points.
class System {
  public:
    virtual ~System() = default;
    // Step 1: read input, deliver pointer events.
    virtual void on_input(Engine&) {}
    // Step 2, once per fixed step after FixedUpdate: physics and its callbacks.
    virtual void on_fixed_step(Engine&, float /*dt*/) {}
    // Step 3, after timed sequences: tweens and animation.
    virtual void on_animate(Engine&) {}
    // Step 4, after destroys and scene loads: draw.
    virtual void on_render(Engine&) {}
    // An object is about to be destroyed (its components still exist).
    virtual void on_object_destroyed(Engine&, GameObject&) {}
    // Before the old scene is torn down by a scene load.
    virtual void on_scene_unloading(Engine&) {}
};

}  // namespace engine
