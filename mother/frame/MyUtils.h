#pragma once

#include "engine/Component.h"
#include "kit/MyUtils.h"

namespace Mother_Module {

// The module's store wrapper: the app's rules (a boolean is the int 1 or 0, and reads true only for 1),
// also placed in scenes as a component with no state.
class MyUtils : public engine::Behaviour, public kit::MyUtils {};

}  // namespace Mother_Module
