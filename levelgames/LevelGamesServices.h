#pragma once

#include <string>

#include "services/GameplayAds.h"

// The ad and analytics calls the level-path games make, each skipped without the facade.
namespace levelgames {

// The shared gameplay ads, under the names the games call.
using GameplayAds::hide_banner;
using GameplayAds::show_banner;
using GameplayAds::show_gated_interstitial;
using GameplayAds::show_interstitial;
using GameplayAds::show_rewarded;

void log_event(const std::string& name);
void log_event(const std::string& name, const std::string& parameter, const std::string& value);
void vibrate();

}  // namespace levelgames
