#include <string>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "heart/ANG_rod.h"
#include "heart/Constans.h"
#include "heart/NurseStory.h"
#include "heart/tests/HeartTestSupport.h"

namespace {

using hearttest::HeartTest;

const std::string kPopup = "Canvas/LevelComplete/CompletePopup";

class LevelEnd : public HeartTest {
  protected:
    void open(int level, std::initializer_list<const char*> keys = {}) {
        for (const char* k : keys)
            engine::Prefs::current().set_int(k, 1);
        bootInto("Angina_Char1", level);
        component<NurseStory>("Canvas/Story").HideDiscription();
        sim.run(0.4);
    }
    ANG_rod& popup() { return component<ANG_rod>("Canvas/Tray/Slot4/Catheter"); }
    int key(const char* k) { return engine::Prefs::current().get_int(k); }
    int writes(const char* k) { return static_cast<int>(sim.trace().find("key", k).size()); }
    bool buttonsShown() { return object(kPopup + "/DoneButton").transform().local_scale().x > 0.99f; }
};

TEST_F(LevelEnd, TheFirstEndOfLevelOnePaysOpensLevelTwoAndBringsTheButtons) {
    open(1);
    popup().ShowLevelCompletePopup();
    EXPECT_EQ(key("TotalCoins"), 100);
    EXPECT_EQ(key("level_1_unlock"), 0) << "the key is written when the coin counter ends";
    sim.run(1);
    EXPECT_EQ(key("level_1_unlock"), 1);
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
    popup()._skillsSlider->set_max_value(3);
    popup().ShowLevelCompletePopup();
    sim.run(3);
    EXPECT_FLOAT_EQ(component<engine::Slider>(kPopup + "/SkillSlider").value(), 3);
    EXPECT_TRUE(buttonsShown());
}

TEST_F(LevelEnd, EachCompletedVideoAddsAHundredMore) {
    open(1);
    popup().ShowLevelCompletePopup();
    sim.run(2.5);
    popup().RewardedVideoComplete();
    popup().RewardedVideoComplete();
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
    ASSERT_TRUE(sim.until([&] { return sim.scene() == GetParam().scene; }, 2.2));
    EXPECT_TRUE(sim.trace().has("ad", "max.interstitial.show"));
}

INSTANTIATE_TEST_SUITE_P(HeartLevels, LevelExit,
                         ::testing::Values(Exit{"DoneButton", "GPSelectionScreen"},
                                           Exit{"HomeButton", "ModeSelection"}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
