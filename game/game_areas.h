#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/testing/Sim.h"

namespace game {

// The game's areas under an assets root: every folder directly below it that holds scenes/, prefabs/ or
// playthroughs/, in name order. A new hospital is found by its folder alone.
std::vector<std::string> areas(const std::string& root);

// The index of every area's scenes and prefabs under `root`, with the build list.
std::shared_ptr<engine::Assets> load_assets(const std::string& root);

// A headless game on the scene files of every area under `root` (tests and benchmarks).
engine::testing::Sim::Options sim_options(const std::string& root = engine::Assets::default_root());

}  // namespace game
