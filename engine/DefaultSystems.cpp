#include "engine/DefaultSystems.h"

#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiPointerTargets.h"

namespace engine {

void install_default_systems(Engine& engine) {
    InputSystem& input = InputSystem::ensure(engine);
    // The pointer hits what the UI shows: its elements, then the colliders its cameras see.
    if (!input.dispatcher().targets()) input.dispatcher().set_targets(std::make_unique<UiPointerTargets>());
    PhysicsSystem::of(engine);
    TweenSystem::of(engine);
    AnimationSystem::ensure(engine);
}

}  // namespace engine
