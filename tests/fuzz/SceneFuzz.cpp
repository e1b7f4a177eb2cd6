// Scene files, built with the game's own types and prefabs in a scratch engine, as `check` does.
#include <memory>

#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = fuzz::text_of(data, size);
    static const std::shared_ptr<engine::Assets> assets = [] {
        game::register_all();
        return game::load_assets(engine::Assets::default_root());
    }();
    engine::SceneLoader::check_scene(text, "fuzz.json", assets);
    return 0;
}
