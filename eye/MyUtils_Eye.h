#pragma once

#include "kit/MyUtils.h"

// The eye hospital's twin of the store wrapper.
class MyUtils_Eye : public MyUtils {};
