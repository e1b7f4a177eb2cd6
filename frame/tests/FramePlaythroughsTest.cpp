#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Log.h"
#include "frame/tests/FrameTestSupport.h"

namespace {

class FramePlaythroughs : public ::testing::Test {
  protected:
    FramePlaythroughs() { frametest::register_everything(); }

    app::ScenarioResult play(const std::string& name, app::ScenarioOptions options = {}) {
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
    // The bought hospital opens.
    EXPECT_TRUE(sceneTime(r, "_SelectionScreen"));
    EXPECT_FALSE(loggedError(r, "_SelectionScreen"));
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

// The first avatar brings the tracking dialog; its OK logs and closes it (the playthrough checks both).
TEST_F(FramePlaythroughs, TheFirstAvatarBringsTheTrackingDialogOnce) {
    app::ScenarioResult r = play("FirstLaunch");
    int shown = 0;
    for (auto& e : r.trace)
        shown += e.kind == "log" && e.data == "Tavrisk: Showing ATT Dialog." ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

static int opened(const app::ScenarioResult& r, const std::string& page) {
    int n = 0;
    for (auto& e : r.trace)
        n += e.kind == "open_url" && e.name == "open" && e.data == page ? 1 : 0;
    return n;
}

TEST_F(FramePlaythroughs, APromotionFromALocalFeedOpensThePromotedAppAndTheNextOneFollows) {
    app::ScenarioResult r = play("CrossPromotion");
    EXPECT_EQ(opened(r, "https://play.google.com/store/apps/details?id=com.example.zoo"), 1);
}

TEST_F(FramePlaythroughs, TheRatePopupSlidesAwayComesBackAndRateOpensTheStorePage) {
    app::ScenarioResult r = play("RatePopup");
    EXPECT_EQ(lastKey(r, "RateClicked"), 1);
    EXPECT_EQ(opened(r, "https://play.google.com/store/apps/details?id=com.example.hospital"), 1);

    // Cut right after Later has slid it away: then its Rate button is off the screen.
    app::ScenarioOptions options;
    std::string error;
    auto away = app::Scenario::load(options.assets_root + "/frame/playthroughs/RatePopup.json", error);
    ASSERT_TRUE(away) << error;
    auto cut = std::find_if(away->steps.begin(), away->steps.end(), [](auto& s) {
        return s.action == "shot" && s.data["shot"] == "rate_popup_away";
    });
    ASSERT_NE(cut, away->steps.end());
    away->steps.erase(cut + 1, away->steps.end());
    away->steps.push_back({"tap", {{"tap", "Canvas/RatePopup/Panel/RateButton"}}, 0});
    app::ScenarioResult gone = app::run_scenario(*away, options);
    EXPECT_FALSE(gone.ok);
    EXPECT_NE(gone.message.find("off the screen"), std::string::npos) << gone.message;
}

TEST_F(FramePlaythroughs, ThePauseButtonFreezesAtOnceResumeAndHomeGoOnAndQuitEnds) {
    app::ScenarioResult r = play("PauseButton");
    // Frozen for the 1 s of the first pause and the 0.5 s before Home and before Quit, from the tap on.
    EXPECT_NEAR(frozen(r), 2.0, 0.1);
    int hubs = 0;
    for (auto& e : r.trace)
        hubs += e.kind == "scene" && e.name == "ModeSelection" ? 1 : 0;
    EXPECT_EQ(hubs, 2) << "Home loads the hub again";
    bool quit = false;
    for (auto& e : r.trace)
        quit |= e.kind == "app" && e.name == "quit";
    EXPECT_TRUE(quit);
}

TEST_F(FramePlaythroughs, TheCameraWritesAPictureOfTheScreenToShare) {
    // A cache folder of its own: other runs share the system's.
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "share-test-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(dir.data()));
    app::ScenarioOptions options;
    options.settings_path = dir + "/settings.json";
    std::ofstream(options.settings_path) << nlohmann::json{{"screenshot", {{"cache_folder", dir}}}}.dump();
    app::ScenarioResult r = play("ShareScreenshot", options);
    std::ifstream file(dir + "/shared img.png", std::ios::binary);
    std::vector<unsigned char> head(24);
    EXPECT_TRUE(file.read(reinterpret_cast<char*>(head.data()), 24)) << "no picture to share";
    auto be32 = [&](int at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(be32(16), 1280) << "the whole screen, wider than high";
    EXPECT_EQ(be32(20), 720);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
