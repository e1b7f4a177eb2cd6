#pragma once

namespace engine {

class Engine;

// Gives an engine every engine system (input, physics, tweens, animation), in frame order, and points the
// input's pointer at the UI; systems it already has are kept. The app and the headless Sim call it, so both
// run the same frame.
void install_default_systems(Engine& engine);

}  // namespace engine
