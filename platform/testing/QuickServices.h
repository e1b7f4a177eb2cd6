#pragma once

#include "platform/Settings.h"

namespace platform::testing {

// Services for tests that are about the game, not the waiting: SDKs start and ads load in the next frame,
// remote values arrive at once, and full-screen ads stay up for 1 s.
inline void make_quick(Settings& settings) {
    for (AdNetworkSettings* n : {&settings.max, &settings.admob}) {
        n->init_delay_s = 0;
        for (auto& f : n->formats) {
            f.load_delay_s = 0;
            f.show_duration_s = 1;
        }
    }
    settings.remote_config.fetch_delay_s = 0;
}

}  // namespace platform::testing
