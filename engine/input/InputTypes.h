#pragma once

namespace engine {

// Registers the screen's launch values (run statics).
void register_input_types();

}  // namespace engine
