#pragma once

#include "engine/GameObject.h"
#include "engine/Sequence.h"

namespace Mother_Module {

// The short pulse that announces a new tool on the knee tray and the finger's cell panel: a ping-pong scale
// tween added to the tool for 0.6 s, then removed, the tool back at exactly its own scale.
engine::Sequence tool_pulse(engine::GameObject* tool);

}  // namespace Mother_Module
