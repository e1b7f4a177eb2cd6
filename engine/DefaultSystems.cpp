#include "engine/DefaultSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

void install_default_systems(Engine& engine) {
    InputSystem::ensure(engine);
    PhysicsSystem::of(engine);
    TweenSystem::of(engine);
    AnimationSystem::ensure(engine);
}

}  // namespace engine
