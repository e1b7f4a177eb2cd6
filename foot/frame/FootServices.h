#pragma once

#include <string>

namespace FootSurgery_Module {

// The banner the foot module always asks for: placement "Gameplay", standard size, top (top centre on the
// second network), not collapsible, adaptive. Skipped when the app has no facade.
void show_banner();
// An interstitial for placement "Gameplay", without a callback; the result is not needed.
void ask_interstitial();
// One analytics event with one text parameter.
void log_event(const std::string& event, const std::string& parameter, const std::string& value);
// Leaves for `scene` at the end of the frame; the back key waits for the next scene.
void leave_to(const std::string& scene);

}  // namespace FootSurgery_Module
