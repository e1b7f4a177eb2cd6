#pragma once

#include <string>

#include "services/GameplayAds.h"

namespace Mother_Module {

// The module's ad calls and the level-end interstitials' date gate, as every hospital's.
using GameplayAds::date_gate_open;
using GameplayAds::hide_banner;
using GameplayAds::show_banner;
using GameplayAds::show_interstitial;
// "LevelProgression" with one parameter, e.g. {"Started", "Level no 3"}.
void log_progression(const std::string& parameter, const std::string& value);

}  // namespace Mother_Module
