#pragma once

#include <functional>

// The ad calls every hospital's scenes make, always with the placement "Gameplay". Each is skipped when the
// scene runs without the facade (a scene opened on its own), so a level never stops at an ad call.
namespace GameplayAds {

// Standard size, top of the screen on both networks, not collapsible, adaptive.
void show_banner();
void hide_banner();
// Asked whatever the date gate says.
void show_interstitial();
// The level-end interstitials' date gate; closed without the date checker.
bool date_gate_open();
// Asked only when the date gate is open.
void show_gated_interstitial();
// A rewarded video; `failed` runs at once when none is ready.
void show_rewarded(std::function<void()> completed, std::function<void()> failed);

}  // namespace GameplayAds
