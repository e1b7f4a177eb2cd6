/*
 * Hands Screen::reset to RunStatics under the name "engine.Screen".
 */
#include "engine/input/InputTypes.h"

#include "engine/RunStatics.h"
#include "engine/input/Screen.h"

namespace engine {

void register_input_types() {
    RunStatics::add("engine.Screen", &Screen::reset);
}

}  // namespace engine
