#include "game_registry.h"

#include "engine/CoreTypes.h"
#include "frame/FrameRegistry.h"
#include "heart/HeartRegistry.h"
#include "injection/InjectionRegistry.h"
#include "kit/KitRegistry.h"
#include "services/ServicesRegistry.h"

namespace game {

void register_all() {
    // Game classes build on engine types, so those come first even before any engine exists.
    engine::register_core_types();
    register_kit();
    register_services();
    register_frame();
    register_heart();
    register_injection();
}

}  // namespace game
