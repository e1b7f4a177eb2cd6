/*
 * Checks that a hospital area is discovered from its folder layout alone and then reaches the
 * asset loader, the automatic player and the checker without being registered anywhere. The
 * fixture writes a small tree with one real area among folders that must be passed over. The
 * component types are registered first, so that the scene's components are known when it is
 * loaded. A last test runs the same discovery on the checkout itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/Autoplay.h"
#include "app/Check.h"
#include "engine/Assets.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "tests/engine/TempAssets.h"

namespace {

// A hospital that no source file names: a folder with a scene, a prefab and a playthrough, beside folders
// that are not areas (hidden, the test fixtures, one with neither scenes nor prefabs nor playthroughs).
class NewArea : public ::testing::Test {
  protected:
    void SetUp() override {
        game::register_all();
        dir.write("ward/scenes/Ward_Room.json",
                  R"({ "objects": [ { "name": "Bed", "components": [ { "type": "Image" } ] } ] })");
        dir.write("ward/prefabs/Ward_Pillow.json", R"({ "name": "Pillow" })");
        dir.write("ward/playthroughs/Ward_Room.json", R"({ "start": "Ward_Room", "steps": [
            { "frames": 2 }, { "expect": { "scene": "Ward_Room", "active": [ "Bed" ] } } ] })");
        dir.write("assets/build.json", R"({ "scenes": [ "Ward_Room" ] })");
        dir.write(".cache/scenes/Stale.json", "{}");
        dir.write("tests/scenes/Fixture.json", "{}");
        dir.write("notes/scenes.txt", "not an area");
    }
    testing_support::TempAssets dir;
};

TEST_F(NewArea, IsFoundByItsFolderAlone) {
    // Comparing the whole list also proves that nothing else slipped in. The assets folder holds
    // only a build list here, so it does not count, whereas in the checkout it does.
    EXPECT_EQ(game::areas(dir.root()), std::vector<std::string>{"ward"});
    auto assets = game::load_assets(dir.root());
    EXPECT_TRUE(assets->problems().empty());
    // Written in lower case on purpose: scene lookup must ignore case.
    EXPECT_TRUE(assets->scene_path("ward_room"));
    EXPECT_TRUE(assets->prefab_path("Ward_Pillow"));
    EXPECT_FALSE(assets->scene_path("Fixture"));
    EXPECT_FALSE(assets->scene_path("Stale"));
    // Index 0 is the first entry of the build list written by the fixture.
    EXPECT_EQ(assets->scene_at(0), "Ward_Room");
}

TEST_F(NewArea, ItsPlaythroughIsPlayedAndCheckedLikeTheOthers) {
    auto found = app::find_playthroughs(dir.root());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].level, "ward/Ward_Room");
    app::ScenarioOptions options;
    options.assets_root = dir.root();
    std::ostringstream table, checked;
    // Both calls return a count of failures, so zero means success.
    EXPECT_EQ(app::autoplay(found, options, table), 0) << table.str();
    EXPECT_EQ(app::check_all(dir.root(), {}, checked), 0) << checked.str();
    // A check that found no files would report no problems either, so the counts in the summary
    // are tested too.
    EXPECT_NE(checked.str().find("1 scenes and 1 playthroughs"), std::string::npos) << checked.str();
}

TEST(GameAreas, TheCheckoutsAreasAreItsGameFolders) {
    auto found = game::areas(engine::Assets::default_root());
    // A sample of the areas, not the full list, so adding another area does not break this test.
    for (const char* area : {"assets", "frame", "heart"})
        EXPECT_NE(std::find(found.begin(), found.end(), area), found.end()) << area;
    for (const char* other : {"engine", "tests", "app", "build"})
        EXPECT_EQ(std::find(found.begin(), found.end(), other), found.end()) << other;
}

}  // namespace
