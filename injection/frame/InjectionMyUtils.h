#pragma once

#include "kit/MyUtils.h"

namespace Injection_Module {

// The injection hospital's twin of the store wrapper; the same entries, the same booleans.
class MyUtils : public kit::MyUtils {};

}  // namespace Injection_Module
