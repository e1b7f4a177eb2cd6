#pragma once

#include <string>

namespace Mother_Module {

// The module's calls into the services facade, always with the placement "Gameplay". A run without the
// facade (a fixture, a scene played on its own) skips them.
void show_banner();
void hide_banner();
void show_interstitial();
// The level-end interstitials' date gate.
bool date_gate_open();
// "LevelProgression" with one parameter, e.g. {"Started", "Level no 3"}.
void log_progression(const std::string& parameter, const std::string& value);

}  // namespace Mother_Module
