#pragma once

// The facade and analytics calls the heart scenes share.
namespace heart {

// The banner at the top (top centre on the mediation network): standard size, not collapsible, adaptive,
// placement "Gameplay". Reaches through the facade, which must exist.
void show_top_banner();
// Logs the level event "LevelProgression_Heart" with one parameter whose value is "Level" + level.
void log_level_event(const char* parameter, int level);

}  // namespace heart
