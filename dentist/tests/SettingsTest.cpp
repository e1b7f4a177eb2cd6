#include <string>

#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/NewSelectionManager.h"
#include "dentist/frame/SettingButtonsScript.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "dentist/tests/DentistTestSupport.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"

namespace {

using namespace dentist;

struct Drop {
    const char* scene;
    bool musicFollows;  // the second drop-down stops the music with the key; the first changes only the key
    float openFor;      // how long the settings button stays locked after opening
    const char* home;   // where the home button leads
};

class DentistSettings : public dentisttest::DentistScene, public ::testing::WithParamInterface<Drop> {
  protected:
    void SetUp() override {
        Constants_Dentist::GP_NO = 4;
        GameplayMainManager::currentLevelIndex = 2;
        engine::AudioListener::set_volume(1);
        open(GetParam().scene);
    }
    bool settingsReady() { return component<engine::Button>("Canvas/Settings/SettingsButton").interactable; }
    float homeY() { return object("Canvas/Settings/HomeButton").transform().local_position().y; }
};

// The drop-down opens and closes on the settings button, which ignores clicks while the buttons move.
TEST_P(DentistSettings, TheDropDownOpensAndClosesOneMoveAtATime) {
    float closed = homeY();
    tap("Canvas/Settings/SettingsButton");
    EXPECT_FALSE(settingsReady());
    tap("Canvas/Settings/SettingsButton");
    sim.run(GetParam().openFor + 0.1f);
    EXPECT_TRUE(settingsReady());
    EXPECT_LT(homeY(), closed - 100) << "open, the second click was ignored";
    tap("Canvas/Settings/SettingsButton");
    sim.run(0.7);
    EXPECT_TRUE(settingsReady());
    EXPECT_NEAR(homeY(), closed, 1) << "closed again";
}

TEST_P(DentistSettings, TheMusicButtonFlipsTheKey) {
    tap("Canvas/Settings/SettingsButton");
    sim.run(0.6);
    tap("Canvas/Settings/MusicButton");
    EXPECT_EQ(sim.prefs().get_int("keysound"), 0);
    EXPECT_EQ(engine::AudioListener::volume(), GetParam().musicFollows ? 0.f : 1.f);
    tap("Canvas/Settings/MusicButton");
    EXPECT_EQ(sim.prefs().get_int("keysound"), 1);
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);
}

TEST_P(DentistSettings, TheHomeButtonLeadsToItsScene) {
    NewSelectionManager::FromNextButton_Dentist = true;
    tap("Canvas/Settings/SettingsButton");
    sim.run(0.6);
    tap("Canvas/Settings/HomeButton");
    ASSERT_TRUE(sim.until([&] { return sim.scene() == GetParam().home; }, 1)) << sim.scene();
    // Only the second drop-down's home clears the mark a Done leaves.
    EXPECT_EQ(NewSelectionManager::FromNextButton_Dentist, !GetParam().musicFollows);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DentistSettings,
    ::testing::Values(Drop{"GameplayCommon_Dentist", false, 0.4f, "SelectionScreen_Dentist"},
                      Drop{"GameplayMain_Dentist", false, 0.4f, "SelectionScreen_Dentist"},
                      Drop{"SelectionScreen_Dentist", true, 0.2f, "ModeSelection"}),
    [](const ::testing::TestParamInfo<Drop>& info) {
        std::string name = info.param.scene;
        return name.substr(0, name.find('_'));
    });

}  // namespace

namespace {

class DentistExit : public dentisttest::DentistScene, public ::testing::WithParamInterface<const char*> {};

// Each dentist scene carries the shared exit popup: the back key opens it, and once the scene has settled it
// freezes the game until No.
TEST_P(DentistExit, TheBackKeyOpensTheExitPopup) {
    Constants_Dentist::GP_NO = 4;
    GameplayMainManager::currentLevelIndex = 2;
    open(GetParam());
    sim.run(1.5);
    engine::testing::back(sim);
    sim.frames(2);
    EXPECT_TRUE(active("ExitPopup/ExitPopupParent"));
    EXPECT_EQ(engine::Time::time_scale(), 0.f);
    tap("ExitPopup/ExitPopupParent/Popup/No");
    sim.frames(2);
    EXPECT_EQ(engine::Time::time_scale(), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DentistExit,
                         ::testing::Values("GameplayCommon_Dentist", "GameplayMain_Dentist",
                                           "SelectionScreen_Dentist"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('_'));
                         });

}  // namespace
