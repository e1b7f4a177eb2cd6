/*
 * Ends levels by calling the catheter's ShowLevelCompletePopup directly and checks what is paid,
 * saved and shown, then where the popup's exits lead. LevelEnd::open sets unlock keys, boots into
 * the angina scene and closes the story; each test then runs time until the counting and the
 * buttons are done. Stored values are read from the preferences and shown ones from the popup's
 * text and sliders, since the two do not change at the same moment. One test swaps in a preference
 * store on disk to see what each write leaves there.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "heart/Constans.h"
#include "heart/angioplasty/ANG_rod.h"
#include "heart/checkup/NurseStory.h"
#include "heart/tests/HeartTestSupport.h"
#include "kit/LevelCompletePopup.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

const std::string kPopup = "Canvas/LevelComplete/CompletePopup";

class LevelEnd : public HeartTest {
  protected:
    void open(int level, std::initializer_list<const char*> keys = {}) {
        // The keys go in before the scene loads, so its components find the unlocks from their
        // first frame.
        for (const char* k : keys)
            engine::Prefs::current().set_int(k, 1);
        bootInto("Angina_Char1", level);
        component<NurseStory>("Canvas/Story").HideDiscription();
        sim.run(0.4);
    }
    ANG_rod& popup() { return component<ANG_rod>("Canvas/Tray/Slot4/Catheter"); }
    kit::LevelCompletePopup& levelComplete() {
        return component<kit::LevelCompletePopup>("Canvas/LevelComplete");
    }
    int key(const char* k) { return engine::Prefs::current().get_int(k); }
    // Counts the trace's entries for this key. The stored value alone could not tell a second
    // write of the same 1 from no write.
    int writes(const char* k) { return static_cast<int>(sim.trace().find("key", k).size()); }
    // The button is present earlier but scaled down, so its scale tells when it can be seen.
    bool buttonsShown() { return object(kPopup + "/DoneButton").transform().local_scale().x > 0.99f; }
};

TEST_F(LevelEnd, TheFirstEndOfLevelOnePaysOpensLevelTwoAndBringsTheButtons) {
    open(1);
    popup().ShowLevelCompletePopup();
    // No time has run since the call, so the coins and the unlock are stored at once; the text
    // gets a second to count up to 100.
    EXPECT_EQ(key("TotalCoins"), 100);
    EXPECT_EQ(key("level_1_unlock"), 1) << "the next level is saved with the coins";
    sim.run(1);
    EXPECT_EQ(component<engine::Text>(kPopup + "/CoinText").text, "100");
    sim.run(1.5);
    EXPECT_TRUE(buttonsShown());
    EXPECT_FLOAT_EQ(component<engine::Slider>(kPopup + "/SkillSlider").value(), 0)
        << "it shows the skill before";
    EXPECT_GE(component<engine::Slider>(kPopup + "/DedicationSlider").value(), 4);

    popup().ShowLevelCompletePopup();
    sim.run(2.5);
    EXPECT_EQ(key("TotalCoins"), 200);
    EXPECT_EQ(writes("level_1_unlock"), 1) << "a second end writes nothing new";
}

TEST_F(LevelEnd, TheCoinsAndTheNextLevelReachTheFileInOneWrite) {
    open(2, {"level_1_unlock"});
    // The process id in the name keeps test processes that run side by side out of each other's
    // directory.
    auto dir = std::filesystem::temp_directory_path() / ("level-end-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "store.sqlite").string();
    auto store = engine::Prefs::open(path);
    store->set_int("TotalCoins", 40);
    // From here the popup's writes go to the file store, which starts at 40 coins.
    engine::Prefs::set_current(store.get());
    // What a game killed at any write would find on the next start.
    std::vector<std::pair<int, int>> saved;
    // A second store opened on the same path sees only what has reached the file, not what the
    // first one holds in memory.
    auto look = [&] {
        auto reader = engine::Prefs::open(path);
        saved.emplace_back(reader->get_int("TotalCoins"), reader->get_int("level_3_unlock"));
    };
    store->add_observer([&](const std::string&, const std::optional<engine::Prefs::Entry>&) { look(); });
    popup().ShowLevelCompletePopup();
    sim.run(2.5);
    look();
    // The simulation's own preferences are put back before the store is destroyed, or the current
    // pointer would be left dangling. The store is then closed before its directory is removed.
    engine::Prefs::set_current(&sim.prefs());
    store.reset();
    std::filesystem::remove_all(dir);
    // Only 40 coins with level 3 closed, or 140 with it open, may be seen. A pair such as 140 and
    // 0 would mean the reward was saved in two steps.
    for (auto [coins, unlocked] : saved)
        EXPECT_TRUE((coins == 40 && unlocked == 0) || (coins == 140 && unlocked == 1))
            << coins << " coins with level 3 " << (unlocked ? "open" : "closed");
    EXPECT_EQ(saved.back(), std::make_pair(140, 1));
}

TEST_F(LevelEnd, LevelThreeShowsTheSkillItHeldAndOpensLevelFour) {
    open(3, {"level_1_unlock", "level_3_unlock"});
    popup().ShowLevelCompletePopup();
    sim.run(2.5);
    EXPECT_NEAR(component<engine::Slider>(kPopup + "/SkillSlider").value(), 2, 0.11f);
    EXPECT_EQ(key("level_4_unlock"), 1);
    EXPECT_TRUE(buttonsShown());
}

TEST_F(LevelEnd, ABarShorterThanItsTargetStillLetsTheButtonsCome) {
    open(1, {"level_8_unlock"});
    // With level 8 unlocked the skill aims above 3, so the slider stops at its maximum. A wait for
    // the target value itself would never end, and the buttons would not come.
    levelComplete()._skillsSlider->set_max_value(3);
    popup().ShowLevelCompletePopup();
    sim.run(3);
    EXPECT_FLOAT_EQ(component<engine::Slider>(kPopup + "/SkillSlider").value(), 3);
    EXPECT_TRUE(buttonsShown());
}

TEST_F(LevelEnd, EachCompletedVideoAddsAHundredMore) {
    open(1);
    popup().ShowLevelCompletePopup();
    sim.run(2.5);
    // The two videos end back to back, with no time between them for the first count to finish.
    // Both the store and the text must still reach 100 + 2 * 100 = 300.
    levelComplete().RewardedVideoComplete();
    levelComplete().RewardedVideoComplete();
    sim.run(2);
    EXPECT_EQ(key("TotalCoins"), 300);
    EXPECT_EQ(component<engine::Text>(kPopup + "/CoinText").text, "300");
}

struct Exit {
    const char* button;
    const char* scene;
};

class LevelExit : public LevelEnd, public ::testing::WithParamInterface<Exit> {};

TEST_P(LevelExit, TheExitMarksTheReturnShowsAnInterstitialAndLoadsItsScene) {
    open(1);
    popup().ShowLevelCompletePopup();
    sim.run(3);
    ASSERT_TRUE(engine::testing::tap(sim, kPopup + "/" + GetParam().button));
    EXPECT_TRUE(Constans::OpenedNewSceane);
    EXPECT_TRUE(active("Canvas/LoadingPanel"));
    // The loading panel is up at once, while the scene itself has up to 2.2 s to arrive. The ad is
    // looked for in the trace afterwards, as it may come at any point before that.
    ASSERT_TRUE(sim.until([&] { return sim.scene() == GetParam().scene; }, 2.2));
    EXPECT_TRUE(sim.trace().has("ad", "max.interstitial.show"));
}

INSTANTIATE_TEST_SUITE_P(HeartLevels, LevelExit,
                         ::testing::Values(Exit{"DoneButton", "GPSelectionScreen"},
                                           Exit{"HomeButton", "ModeSelection"}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
