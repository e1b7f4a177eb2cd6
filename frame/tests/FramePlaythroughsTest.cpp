#include <optional>
#include <string>

#include "app/Scenario.h"
#include "frame/tests/FrameTestSupport.h"

namespace {

class FramePlaythroughs : public ::testing::Test {
  protected:
    FramePlaythroughs() { frametest::register_everything(); }

    app::ScenarioResult play(const std::string& name) {
        app::ScenarioOptions options;
        std::string path = options.assets_root + "/frame/playthroughs/" + name + ".json";
        app::ScenarioResult r = app::run_scenario_file(path, options);
        EXPECT_TRUE(r.ok) << r.message;
        return r;
    }
    // The last value written to a key during the run.
    static std::optional<int> lastKey(const app::ScenarioResult& r, const std::string& key) {
        std::optional<int> value;
        for (auto& e : r.trace)
            if (e.kind == "key" && e.name == key && e.data.is_number_integer()) value = e.data.get<int>();
        return value;
    }
    static std::optional<double> sceneTime(const app::ScenarioResult& r, const std::string& scene) {
        for (auto& e : r.trace)
            if (e.kind == "scene" && e.name == scene) return e.time;
        return std::nullopt;
    }
    static bool loggedError(const app::ScenarioResult& r, const std::string& part) {
        for (auto& e : r.trace)
            if (e.kind == "log" && e.name == "error" && e.data.dump().find(part) != std::string::npos)
                return true;
        return false;
    }
    // Seconds the game stood frozen: real frame time that added no game time.
    static double frozen(const app::ScenarioResult& r) { return r.frames / 60.0 - r.game_time; }
};

TEST_F(FramePlaythroughs, FirstLaunchReachesTheHubThroughTheMainMenu) {
    app::ScenarioResult r = play("FirstLaunch");
    for (const char* key : {"keysound", "SfxKeySound", "isapplaunchedfirsttime", "char_unlock_1"})
        EXPECT_EQ(lastKey(r, key), 1) << key;
    auto menu = sceneTime(r, "MainMenu");
    ASSERT_TRUE(menu);
    EXPECT_LE(*menu, 4.0 + 1.0 / 60.0);  // the splash's own 4 s, unless the app-open ad leaves first
    EXPECT_TRUE(sceneTime(r, "ModeSelection"));
}

TEST_F(FramePlaythroughs, AModeIsBoughtWithEnoughCoinsAndRefusedWithTooFew) {
    app::ScenarioResult r = play("BuyMode");
    EXPECT_EQ(lastKey(r, "TotalCoins"), 50);
    EXPECT_EQ(lastKey(r, "MODE_2_unlock"), 1);
    EXPECT_FALSE(lastKey(r, "MODE_3_unlock"));
    // The eye hospital is not built yet: its scene is reported missing and the hub stays.
    EXPECT_TRUE(loggedError(r, "_SelectionScreen"));
}

TEST_F(FramePlaythroughs, ARewardedVideoEarnsAHundredCoins) {
    app::ScenarioResult r = play("RewardedCoins");
    EXPECT_EQ(lastKey(r, "TotalCoins"), 120);
    EXPECT_EQ(lastKey(r, "AvatarSelected"), 1);
}

TEST_F(FramePlaythroughs, BackKeyOpensTheExitPopupWithTimeFrozenUntilNo) {
    app::ScenarioResult r = play("ExitPopup");
    // Frozen one frame after the popup opened, for the 2 s it stayed up.
    EXPECT_NEAR(frozen(r), 2.0, 0.15);
}

TEST_F(FramePlaythroughs, PauseResumeHomeAndQuit) {
    app::ScenarioResult r = play("PauseAndQuit");
    // Only the second pause freezes, from 0.2 s after it opened until Home; the instant resume left none.
    EXPECT_NEAR(frozen(r), 0.8 + 0.5, 0.2);
    bool quit = false;
    for (auto& e : r.trace)
        quit |= e.kind == "app" && e.name == "quit";
    EXPECT_TRUE(quit);
}

}  // namespace
