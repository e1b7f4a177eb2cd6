#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Sim.h"
#include "platform/Services.h"
#include "platform/testing/QuickServices.h"

namespace platform::testing {

// A headless engine with the simulated services, made quick: a test that is about waiting sets its delay.
class PlatformTest : public ::testing::Test {
  protected:
    PlatformTest() { make_quick(settings); }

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
