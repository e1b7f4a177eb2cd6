#include <string>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/testing/SimInput.h"
#include "frame/QuitBtn.h"
#include "heart/frame/SettingsButton.h"
#include "heart/tests/HeartTestSupport.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "tests/CaseName.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

const std::string kSettings = "Canvas/HeartSettings/";
const std::string kQuit = "Canvas/QuitPopup/";

// The level selection, with the interstitial timer off so that every request that may show an ad shows one.
class SettingsPanel : public HeartTest {
  protected:
    void open() {
        settings.remote_config.values = {{"SDK_adTimerInter", "0"}};
        bootInto("GPSelectionScreen");
    }
    int interstitials() { return static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size()); }
    bool panelOpen() { return component<SettingsButton>("Canvas/HeartSettings").settingClick; }
};

TEST_F(SettingsPanel, OnlyOpeningThePanelAsksForAnInterstitial) {
    open();
    const int before = interstitials();
    for (bool opens : {true, false, true}) {
        SCOPED_TRACE(opens ? "opening" : "closing");
        ASSERT_TRUE(engine::testing::tap(sim, kSettings + "GearSpot/Gear"));
        ASSERT_EQ(panelOpen(), opens);
        sim.run(2);  // the gear is free again and the ad is over and loaded anew
    }
    EXPECT_EQ(interstitials(), before + 2);
}

// The quit popup over the level selection, while the settings popup's pause holds the game or not.
struct QuitCase {
    const char* name;
    bool paused;
};

class QuitPopup : public SettingsPanel, public ::testing::WithParamInterface<QuitCase> {
  protected:
    void openQuit() {
        open();
        if (GetParam().paused) {
            ASSERT_TRUE(engine::testing::tap(sim, kSettings + "Pause"));
            ASSERT_TRUE(frame::QuitBtn::Instance()->isPauseEnable);
            sim.run(1.5);  // the pause's own interstitial is over
        }
        ASSERT_TRUE(engine::testing::tap(sim, kQuit + "QuitButton"));
        ASSERT_TRUE(active(kQuit + "QuitPopupRoot"));
        EXPECT_FLOAT_EQ(engine::Time::time_scale(), 0);
        sim.run(0.2);
        EXPECT_NEAR(object(kQuit + "QuitPopupRoot/Panel").transform().local_scale().x, 1, 0.01f)
            << "the panel grows while the game stands still";
    }
    float expectedScale() const { return GetParam().paused ? 0.0f : 1.0f; }
};

TEST_P(QuitPopup, NoClosesItAndTheGameRunsAgainUnlessTheSettingsHoldIt) {
    openQuit();
    ASSERT_TRUE(engine::testing::tap(sim, kQuit + "QuitPopupRoot/Panel/No"));
    EXPECT_FALSE(active(kQuit + "QuitPopupRoot"));
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), expectedScale());
    EXPECT_FALSE(engine::Application::quit_requested());
    if (GetParam().paused) {
        ASSERT_TRUE(engine::testing::tap(sim, kSettings + "ResumeOverlay/Resume"));
        EXPECT_FALSE(frame::QuitBtn::Instance()->isPauseEnable);
        EXPECT_FLOAT_EQ(engine::Time::time_scale(), 1);
    }
}

TEST_P(QuitPopup, YesAsksForAnInterstitialAndQuitsInTheSameCall) {
    openQuit();
    const int before = interstitials();
    frame::QuitBtn::Instance()->QuitYes();
    EXPECT_TRUE(engine::Application::quit_requested());
    EXPECT_EQ(interstitials(), before + 1);
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), expectedScale());
}

INSTANTIATE_TEST_SUITE_P(HeartLevelSelection, QuitPopup,
                         ::testing::Values(QuitCase{"Running", false}, QuitCase{"PausedBySettings", true}),
                         case_name::ByName());

// Every heart scene's settings: once the panel is open, a finger on each slid-out button reaches that button,
// not a neighbour drawn over it (home is the only way back to the hub from these screens).
struct PanelScene {
    const char* name;
    const char* scene;
    int level;
};

class SettingsPanelButtons : public HeartTest, public ::testing::WithParamInterface<PanelScene> {};

TEST_P(SettingsPanelButtons, MusicAndHomeAreReachableOnceSlidOut) {
    bootInto(GetParam().scene, GetParam().level);
    ASSERT_TRUE(engine::testing::tap(sim, kSettings + "GearSpot/Gear"));
    sim.run(1.5);  // the elastic slide has settled

    const bool music = kit::MyUtils::GetBool(MyConstants::KEY_SOUND);
    ASSERT_TRUE(engine::testing::tap(sim, kSettings + "GearSpot/Music"));
    EXPECT_NE(kit::MyUtils::GetBool(MyConstants::KEY_SOUND), music) << "the music button did not get the tap";

    ASSERT_TRUE(engine::testing::tap(sim, kSettings + "GearSpot/Home"));
    EXPECT_FALSE(frame::QuitBtn::Instance() && frame::QuitBtn::Instance()->isPauseEnable)
        << "the tap paused the game instead";
    sim.run(3);
    EXPECT_NE(sim.scene(), GetParam().scene) << "the home button did not leave the scene";
}

INSTANTIATE_TEST_SUITE_P(HeartScenes, SettingsPanelButtons,
                         ::testing::Values(PanelScene{"LevelSelection", "GPSelectionScreen", 1},
                                           PanelScene{"PatientChoice", "CharacterSelection_Heart", 1},
                                           PanelScene{"Transplant", "5_HeartTransplant", 4}),
                         case_name::ByName());

}  // namespace
