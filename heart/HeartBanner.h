#pragma once

// The heart scenes' banner: standard size at the top (top centre on the mediation network), not
// collapsible, adaptive, placement "Gameplay". Reaches through the facade, which must exist.
namespace heart {

void show_top_banner();
// Logs the level event "LevelProgression_Heart" with one parameter whose value is "Level" + level.
void log_level_event(const char* parameter, int level);

}  // namespace heart
