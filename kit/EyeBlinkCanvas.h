#pragma once

#include "kit/EyeBlinker.h"

// The patients' eye blink of the hospitals without a namespace of their own.
class EyeBlinkCanvas : public kit::EyeBlinker {};
