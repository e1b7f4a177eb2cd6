#pragma once

#include "kit/MyUtils.h"

namespace eye {

// The eye hospital's twin of the store wrapper.
class MyUtils_Eye : public kit::MyUtils {};

}  // namespace eye
