#pragma once

#include "kit/EyeBlinker.h"

namespace kit {

// The patients' eye blink of the hospitals without a namespace of their own.
class EyeBlinkCanvas : public kit::EyeBlinker {};

}  // namespace kit
