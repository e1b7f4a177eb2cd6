#pragma once

#include "kit/EyeBlinker.h"

namespace FootSurgery_Module {

// The foot hospital's and leg clinic's eye blink.
class EyeBlinkCanvas : public kit::EyeBlinker {};

}  // namespace FootSurgery_Module
