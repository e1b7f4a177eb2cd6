#pragma once

#include <functional>
#include <string>

// The ad and analytics calls the level-path games make, each skipped without the facade.
namespace levelgames {

void show_banner();
void hide_banner();
void show_interstitial();
void show_gated_interstitial();
void show_rewarded(std::function<void()> completed, std::function<void()> failed);
void log_event(const std::string& name, const std::string& parameter, const std::string& value);
void vibrate();

}  // namespace levelgames
