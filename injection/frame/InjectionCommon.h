#pragma once

#include <string>

#include "frame/InjectionSoundController.h"
#include "services/GameplayAds.h"

namespace Injection_Module {

// The app's music object, which also plays every sound of this hospital; null when the run has none (a
// scene opened on its own), and then the sound is skipped.
SoundController* bank();

template <class... A, class... P>
void sound(void (SoundController::*play)(P...), A&&... args) {
    if (SoundController* b = bank()) (b->*play)(static_cast<A&&>(args)...);
}

// The banner at the top and the interstitial, as every hospital asks for them.
using GameplayAds::hide_banner;
using GameplayAds::show_banner;
using GameplayAds::show_interstitial;
// One analytics event with one parameter.
void log_event(const std::string& name, const std::string& parameter, const std::string& value);

}  // namespace Injection_Module
