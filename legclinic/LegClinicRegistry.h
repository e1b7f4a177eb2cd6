#pragma once

namespace game {

// The leg clinic: eight leg-care levels opened from the foot selection screen.
void register_legclinic();

}  // namespace game
