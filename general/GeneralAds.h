#pragma once

// The facade calls of the general hospital's scenes, each with the placement "Gameplay". Each is skipped when
// the scene runs without the facade (a scene opened on its own), so a level never stops at an ad call.
namespace GeneralHospital_Module::ads {

// Standard size, top of the screen on both networks, not collapsible, adaptive.
void show_banner();
void hide_banner();
void show_interstitial();
// Only once the date gate is open.
void show_gated_interstitial();

}  // namespace GeneralHospital_Module::ads
