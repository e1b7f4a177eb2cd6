#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Sim.h"
#include "platform/Services.h"

namespace platform::testing {

// A headless engine with the simulated services. Ad loads and SDK starts are immediate (next frame) unless a
// test sets a delay; full-screen ads stay up for 1 s.
class PlatformTest : public ::testing::Test {
  protected:
    PlatformTest() {
        for (AdNetworkSettings* n : {&settings.max, &settings.admob}) {
            n->init_delay_s = 0;
            for (auto& f : n->formats) {
                f.load_delay_s = 0;
                f.show_duration_s = 1;
            }
        }
        settings.remote_config.fetch_delay_s = 0;
    }

    Services& start() { return *(services = &platform::install(sim.engine(), settings)); }

    std::vector<std::string> trace_names(const std::string& kind) {
        std::vector<std::string> out;
        for (auto& e : sim.trace().entries())
            if (e.kind == kind) out.push_back(e.name);
        return out;
    }

    engine::testing::Sim sim;
    Settings settings;
    Services* services = nullptr;
};

}  // namespace platform::testing
