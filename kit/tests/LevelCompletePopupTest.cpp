/*
 * Plays the level-complete popup in a headless game and checks what it pays, shows and asks for.
 * Each test loads a scene built from a settings string, opens the popup, then runs game time
 * forward and reads the prefs, texts, bars and buttons. Requests to the app land in a log that the
 * fixture owns, stamped through a pointer to the running game. So the recorder goes in after the
 * types are registered, and is replaced before the fixture and its log go away.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/LevelCompletePopup.h"
#include "kit/LevelEndServices.h"
#include "kit/tests/KitTestSupport.h"

namespace {

// The app around the popup, as a log of what was asked and at what game time, in which scene.
struct Asked {
    std::string what;
    float at;
    std::string scene;
};

class RecordingServices : public kit::LevelEndServices {
  public:
    explicit RecordingServices(std::vector<Asked>& log) : log_(log) {}
    void hide_banner() override { note("banner"); }
    void show_level_end_ad() override { note("ad"); }
    void show_rewarded_video(std::function<void()> completed) override {
        note("video");
        // The callback runs inside the request itself, so the reward is settled before the tap or
        // call that asked for the video returns.
        if (videoCompletes) completed();
    }
    void fade() override { note("fade"); }
    void block_back_key() override { note("back key"); }
    // Static because the installed object is handed over by unique_ptr and the tests keep no
    // handle to it. The value outlives a test, so SetUp puts it back to true.
    inline static bool videoCompletes = true;

  private:
    void note(const char* what);
    std::vector<Asked>& log_;
};

engine::testing::Sim* running = nullptr;

// Needs running to be set: it is dereferenced without a check, so a service may be called only
// between SetUp and TearDown.
void RecordingServices::note(const char* what) {
    log_.push_back({what, running->time(), running->scene()});
}

// The shared prefab on a canvas, with a loading panel of the scene's own and a blocker it may show.
std::string scene(const std::string& popupSettings) {
    // The settings are spliced in as raw JSON members after a comma. They must hold at least one
    // member and no trailing comma, or the scene does not parse.
    return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10, "ui_scale_mode": 1,
                   "reference_resolution": [1280, 720]}],
   "children": [
    {"prefab": "LevelCompletePopup", "components": [{"type": "kit.LevelCompletePopup",
      "Loading": {"ref": "Canvas/Loading"}, "doneScene": "Done", "homeScene": "Home", )" +
           popupSettings + R"(}]},
    {"name": "Loading", "active": false, "rect_transform": {"size": [1280, 720]}}]}
]})";
}

class LevelCompletePopupTest : public kittest::KitTest {
  protected:
    // The base SetUp goes first because registering the game also puts the app's own services in
    // place; installing the recorder before it would lose the recorder.
    void SetUp() override {
        KitTest::SetUp();
        running = &sim;
        RecordingServices::videoCompletes = true;
        kit::LevelEndServices::install(std::make_unique<RecordingServices>(asked));
        // The popup leaves for these two names, so both must exist as scenes, even empty ones.
        sim.assets().add_scene_text("Done", R"({"objects": []})");
        sim.assets().add_scene_text("Home", R"({"objects": []})");
    }
    void TearDown() override {
        // Back to the app's own answers for the tests that follow in this process.
        game::register_all();
        // The game is destroyed with the fixture right after this, so the pointer must not outlive
        // the test.
        running = nullptr;
    }
    // A failed assert here returns from this helper alone; the test body goes on.
    void open(const std::string& settings = R"("temp_number": 0)") {
        ASSERT_TRUE(sim.load_json(scene(settings)));
        sim.frames(1);
    }
    kit::LevelCompletePopup& popup() { return component<kit::LevelCompletePopup>("Canvas/LevelComplete"); }
    std::string coinText() {
        return component<engine::Text>("Canvas/LevelComplete/CompletePopup/CoinText").text;
    }
    float skill() {
        return component<engine::Slider>("Canvas/LevelComplete/CompletePopup/SkillSlider").value();
    }
    bool buttonsIn() {
        return component<engine::TweenScale>("Canvas/LevelComplete/CompletePopup/DoneButton").enabled() &&
               component<engine::TweenScale>("Canvas/LevelComplete/CompletePopup/HomeButton").enabled();
    }
    int key(const char* k) { return sim.prefs().get_int(k); }
    // The pointer leads into the log, so it is good until the next request is added or the log is
    // cleared.
    const Asked* first(const std::string& what) {
        for (const Asked& a : asked)
            if (a.what == what) return &a;
        return nullptr;
    }

    std::vector<Asked> asked;
};

// Opening pays 100: the stored coins go from 40 to 140, while the text counts from temp_number 20
// to 120. The skill bar goes to 5, the scene's 2 plus the 3 added by the rule.
TEST_F(LevelCompletePopupTest, PaysWritesTheKeysOnceCountsThenFillsTheBarsAndBringsTheButtons) {
    open(R"("temp_number": 20, "_skillLevel": 2)");
    sim.prefs().set_int("TotalCoins", 40);
    sim.prefs().set_int("already_open", 1);
    // Starts at -1 so that a rule which was not called differs from one that read the key as 0.
    int skillSawKey = -1;
    popup().skillRule = [&](int sceneValue) {
        skillSawKey = key("next_open");
        return sceneValue + 3;
    };
    int writes = 0;
    // Added after the keys above are set, so those writes are not counted.
    sim.prefs().add_observer(
        [&](const std::string&, const std::optional<engine::Prefs::Entry>&) { ++writes; });
    popup().Open({"next_open", "already_open"});
    EXPECT_EQ(skillSawKey, 0) << "the skill is settled before the level's own key";
    EXPECT_EQ(key("TotalCoins"), 140);
    EXPECT_EQ(key("next_open"), 1);
    EXPECT_EQ(writes, 2) << "the coins and the new key only; an open key is not written again";
    EXPECT_TRUE(sim.find("Canvas/LevelComplete/BackLayer") && sim.find("Canvas/LevelComplete/CompletePopup"));

    // 100 coins within 51 frames means close to two a frame at the least, and the buttons must
    // still be waiting by then.
    sim.frames(51);
    EXPECT_EQ(coinText(), "120");
    EXPECT_FALSE(buttonsIn());
    sim.run(2);
    EXPECT_NEAR(skill(), 5, 0.11f);
    EXPECT_GE(component<engine::Slider>("Canvas/LevelComplete/CompletePopup/DedicationSlider").value(), 4);
    EXPECT_TRUE(buttonsIn());
}

// Counting from 60 with 100 paid would reach 160, but the stop holds the text at 100. The skill
// target 7 lies past the bar's maximum of 3, so the bar ends at 3.
TEST_F(LevelCompletePopupTest, ACounterWithAStopGrowsNoFurtherThanItAndATargetPastTheBarEndsAtTheBar) {
    open(R"("temp_number": 60, "counterStopsAt": 100)");
    popup().skillRule = [](int) { return 7; };
    popup()._skillsSlider->set_max_value(3);
    popup().Open();
    sim.run(3);
    EXPECT_EQ(coinText(), "100");
    EXPECT_FLOAT_EQ(skill(), 3);
    EXPECT_TRUE(buttonsIn()) << "the bar stops at its end instead of climbing for ever";
}

// Opening brings the text to 100, which is the stop. The videos then take it to 200 and 300, so
// the stop does not hold for them.
TEST_F(LevelCompletePopupTest, EveryWatchedVideoPaysAgainAndCountsOnWithoutAStop) {
    open(
        R"("temp_number": 0, "counterStopsAt": 100, "_rewardButton": {"ref": "Canvas/LevelComplete/CompletePopup/VideoButton"})");
    popup().Open();
    sim.run(3);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/LevelComplete/CompletePopup/VideoButton"));
    sim.run(1.5);
    EXPECT_EQ(key("TotalCoins"), 200);
    EXPECT_EQ(coinText(), "200");
    EXPECT_FALSE(sim.find("Canvas/LevelComplete/CompletePopup/VideoButton"))
        << "a watched video's button goes";
    // The button is gone after the first video, so the second reward is given by calling the
    // handler directly.
    popup().RewardedVideoComplete();
    sim.run(1.5);
    EXPECT_EQ(coinText(), "300");

    RecordingServices::videoCompletes = false;
    popup().ShowRewardVedio();
    sim.run(1);
    EXPECT_EQ(key("TotalCoins"), 300) << "an unwatched video pays nothing";
}

// The last three numbers are expected seconds after the click. They repeat the values in the
// settings text, so a change to one needs the same change in the other.
struct Leaving {
    const char* name;
    const char* settings;
    bool home;
    const char* scene;
    float banner, ad, load;
};

class LevelCompletePopupLeaving : public LevelCompletePopupTest,
                                  public ::testing::WithParamInterface<Leaving> {};

TEST_P(LevelCompletePopupLeaving, TheClickRunsTheHookThenTheLeavingTimeline) {
    const Leaving& l = GetParam();
    open(l.settings);
    // Each call adds an entry, so comparing with a one-element list proves that the hook ran
    // exactly once and with the right flag.
    std::vector<bool> hook;
    float click = 0;
    popup().onLeave = [&](bool home) {
        hook.push_back(home);
        // This moment is the zero point for the three delays checked below.
        click = sim.time();
        // The panel is in the scene from the start but inactive; the check relies on find passing
        // over inactive objects.
        EXPECT_FALSE(sim.find("Canvas/Loading")) << "the hook runs before anything leaves";
    };
    popup().Open();
    sim.run(3);
    // Drops what was asked while the popup opened, so that first() finds the requests made by
    // leaving.
    asked.clear();
    ASSERT_TRUE(engine::testing::tap(sim, l.home ? "Canvas/LevelComplete/CompletePopup/HomeButton"
                                                 : "Canvas/LevelComplete/CompletePopup/DoneButton"));
    EXPECT_EQ(hook, std::vector<bool>{l.home});
    EXPECT_TRUE(sim.find("Canvas/Loading"));
    ASSERT_TRUE(first("back key"));
    // Looks for the setting's name and not its value, so a case without a fade has to leave the
    // setting out.
    EXPECT_EQ(first("fade") != nullptr, std::string(l.settings).find("fadeOnLeave") != std::string::npos);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == l.scene; }, 4));
    EXPECT_NEAR(sim.time() - click, l.load, 0.03f);
    // Time for an ad that comes after the load: at 1.5 s with the load at 0.8 s, it is still 0.7 s
    // away.
    sim.run(2);
    ASSERT_TRUE(first("banner") && first("ad"));
    EXPECT_NEAR(first("banner")->at - click, l.banner, 0.03f);
    EXPECT_NEAR(first("ad")->at - click, l.ad, 0.03f);
    // With the ad at 1.5 and the load at 0.8 it is asked for in Home; with 1 and 1.5 it still
    // belongs to the loaded test scene, Fixture.
    EXPECT_EQ(first("ad")->scene, l.ad > l.load ? l.scene : "Fixture")
        << "the ad is asked for where it is due";
}

// The case names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Timelines, LevelCompletePopupLeaving,
    ::testing::Values(Leaving{"DoneAdBeforeTheLoad", R"("bannerAt": 0.5, "adAt": 1, "loadAt": 1.5)", false,
                              "Done", 0.5f, 1, 1.5f},
                      Leaving{"HomeAdAfterTheLoad",
                              R"("fadeOnLeave": true, "bannerAt": 0, "adAt": 1.5, "loadAt": 0.8)", true,
                              "Home", 0, 1.5f, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
