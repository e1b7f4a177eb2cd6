/*
 * Registers its object with the engine once Start runs.
 */
#include "kit/DontDestroy.h"

#include "engine/Engine.h"

namespace Injection_Module {

void DontDestroy::Start() {
    engine::dont_destroy_on_load(game_object());
}

}  // namespace Injection_Module
