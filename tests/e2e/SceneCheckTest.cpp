/*
 * Runs the scene checker over the scenes the asset store names and reports each problem as a
 * separate failure, so one run lists them together.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "game/game_areas.h"
#include "game/game_registry.h"

namespace {

// Every scene file the game ships loads without a single problem.
TEST(SceneCheck, EveryRealSceneFileValidates) {
    game::register_all();
    auto assets = game::load_assets(engine::Assets::default_root());
    for (auto& p : assets->problems())
        ADD_FAILURE() << p;
    for (auto& name : assets->scene_names()) {
        auto text = assets->scene_text(name);
        // Fatal, because the text is dereferenced on the next line.
        ASSERT_TRUE(text) << name;
        for (auto& e : engine::SceneLoader::check_scene(*text, name, assets))
            ADD_FAILURE() << e;
    }
}

}  // namespace
