#pragma once

#include <string>

namespace app_test {

// Registers the fixture components (and the engine areas the fixtures use); idempotent.
void register_fixture_types();

// The folders of fixture scenes and scenarios.
std::string fixture_scenes();
std::string fixture_scenarios();

}  // namespace app_test
