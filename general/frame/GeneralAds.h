#pragma once

#include "services/GameplayAds.h"

// The general scenes call the shared gameplay ads as `ads::`.
namespace GeneralHospital_Module {
namespace ads = ::GameplayAds;
}  // namespace GeneralHospital_Module
