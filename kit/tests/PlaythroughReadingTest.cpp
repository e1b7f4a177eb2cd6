/*
 * Checks the functions that read a traced run against a small trace built by hand, so no game has
 * to be started. Each test asks run() for a new result and hands it to those functions. The trace
 * has store writes on both sides of the first scene entry, and a function that split them in the
 * wrong place would give a different answer.
 */
#include <gtest/gtest.h>

#include "kit/tests/Playthrough.h"

namespace {

// A run whose store was filled by the playthrough before the first scene, then written by the game.
app::ScenarioResult run() {
    app::ScenarioResult r;
    // Surgery2 is 1 before the first scene and 0 after it, so the two sides can't be mixed up
    // unnoticed.
    r.trace = {
        {0, "key", "level_2_unlock", 1},
        {0, "key", "Surgery2", 1},
        {0, "scene", "Hub", nullptr},
        {1, "key", "level_3_unlock", 1},
        {1, "key", "Surgery2", 0},
        {1,
         "analytics",
         "LevelProgression",
         {{"params", nlohmann::json::array({{"Completed", "Level2"}, {"Next", 3}})}}},
        {1, "analytics", "Other", {{"params", nlohmann::json::array({{"Completed", "Level9"}})}}},
        {2, "scene", "Level", nullptr},
        {3, "scene", "Hub", nullptr},
    };
    return r;
}

TEST(PlaythroughReading, TheGamesOwnWritesLeaveOutThePlaythroughsStore) {
    app::ScenarioResult r = run();
    EXPECT_EQ(kittest::keys_written(r), (std::vector<std::string>{"level_3_unlock", "Surgery2"}));
    EXPECT_EQ(kittest::keys_written(r, "level_", "_unlock"), std::vector<std::string>{"level_3_unlock"});
    EXPECT_FALSE(kittest::wrote(r, "level_2_unlock"));
    EXPECT_EQ(kittest::values_written(r, "Surgery2"), std::vector<nlohmann::json>{0});
    // The game's last write counts, not the store's.
    EXPECT_FALSE(kittest::wrote_one(r, "Surgery2"));
    // Stops the test on null, since the next line dereferences the pointer.
    ASSERT_TRUE(kittest::last_key(r, "level_2_unlock"));
    EXPECT_EQ(*kittest::last_key(r, "level_2_unlock"), 1);
    EXPECT_FALSE(kittest::last_key(r, "never"));
}

TEST(PlaythroughReading, ScenesFromTheirFirstLoadAndEventsByName) {
    app::ScenarioResult r = run();
    EXPECT_EQ(kittest::scenes(r, "Level"), (std::vector<std::string>{"Level", "Hub"}));
    EXPECT_TRUE(kittest::scenes(r, "Never").empty());
    EXPECT_EQ(kittest::last_scene(r), "Hub");
    auto params = kittest::event_params(r, "LevelProgression");
    // Both pairs come from the one LevelProgression entry; the Completed pair of Other would make
    // a third.
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].first, "Completed");
    EXPECT_EQ(params[1].second, 3);
}

}  // namespace
