/*
 * Finds the asset folders that belong to the game and gives that one list to both the asset index
 * and the headless simulation, so the two see the same areas.
 */
#include "game/game_areas.h"

#include <algorithm>
#include <filesystem>

namespace game {

namespace fs = std::filesystem;

std::vector<std::string> areas(const std::string& root) {
    std::vector<std::string> out;
    std::error_code ec;
    // Thanks to the error code, a root that can't be opened gives an empty list, not an exception.
    for (auto& e : fs::directory_iterator(root, ec)) {
        std::string name = e.path().filename().string();
        // Hidden folders are tools' own; tests/ holds the engine's and the program's fixtures, not the
        // game's.
        if (!e.is_directory(ec) || name.empty() || name[0] == '.' || name == "tests") continue;
        for (const char* kind : {"scenes", "prefabs", "playthroughs"})
            if (fs::is_directory(e.path() / kind, ec)) {
                // One matching subfolder is enough; leaving the loop keeps an area with scenes and
                // prefabs from being listed twice.
                out.push_back(name);
                break;
            }
    }
    // Directory iteration has no specified order.
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<engine::Assets> load_assets(const std::string& root) {
    return std::make_shared<engine::Assets>(root, areas(root));
}

engine::testing::Sim::Options sim_options(const std::string& root) {
    engine::testing::Sim::Options o;
    o.assets_root = root;
    o.asset_folders = areas(root);
    return o;
}

}  // namespace game
