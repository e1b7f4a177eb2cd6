#pragma once

#include "engine/Component.h"

namespace kit {

// A name that scenes carry as a marker; it has no data or behaviour.
class FillLoading : public engine::Behaviour {};

}  // namespace kit
