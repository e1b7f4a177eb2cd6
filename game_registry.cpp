#include "game_registry.h"

#include "injection/InjectionRegistry.h"
#include "kit/KitRegistry.h"

namespace game {

void register_all() {
    register_kit();
    register_injection();
}

}  // namespace game
