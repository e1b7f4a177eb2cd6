#pragma once

#include <functional>

// The facade calls of the eye scenes. Each is skipped when the scene runs without the facade (a scene opened
// on its own), so a level never stops at an ad call.
namespace eye {

// Placement "Gameplay", standard size, top of the screen on both networks, not collapsible, adaptive.
void show_banner();
void hide_banner();
// Asked whatever the date gate says.
void show_interstitial();
// Asked only when the date gate is open.
void show_gated_interstitial();
// A rewarded video; `failed` runs at once when none is ready.
void show_rewarded(std::function<void()> completed, std::function<void()> failed);

}  // namespace eye
