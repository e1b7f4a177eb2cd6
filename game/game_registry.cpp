#include "game/game_registry.h"

#include "engine/CoreTypes.h"

namespace game {

// game_areas.inc is written by the build: GAME_AREA(name) for every folder with a <Area>Registry.cpp, the
// shared kit, services and frame first, then the hospitals by name.
#define GAME_AREA(area) void register_##area();
#include "game_areas.inc"
#undef GAME_AREA

void register_all() {
    // Game classes build on engine types, so those come first even before any engine exists.
    engine::register_core_types();
#define GAME_AREA(area) register_##area();
#include "game_areas.inc"
#undef GAME_AREA
}

}  // namespace game
