#pragma once

#include "engine/GameObject.h"

namespace frame {

// The popups' panel animation: a linear local scale tween on unscaled time, so it plays while the game is
// frozen.
void scale_panel(engine::GameObject& panel, float scale, float time);

}  // namespace frame
