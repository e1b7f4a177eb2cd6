#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SpokenLine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/HeardLines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "injection/blooddraw/FinalScreenBloodDraw.h"
#include "injection/frame/SelectionScene.h"
#include "injection/frame/StaticVariables.h"
#include "injection/tests/InjectionTestSupport.h"

namespace {

using Injection_Module::FinalScreen_BloodDraw;
using Injection_Module::StaticVariables;

const char* const kScene = "FinalScreen_BD_Injection";
const std::string kMenu = "Canvas/Stage/CornerMenu/";

class BloodDrawFinal : public injectiontest::InjectionScene {
  protected:
    std::string typed() { return component<engine::Text>("Canvas/Stage/Popup/PopupText").text; }
    const std::string& picture(const std::string& path) {
        return component<engine::Image>(path).sprite.path();
    }
    bool congrates() { return active("Canvas/CongratesScreen"); }
    void openMenu() {
        tap(kMenu + "SettingButton");
        sim.run(0.7);
    }
};

// The thanks appear about ten letters a second from a second after the start; the whole sentence ends the
// figure's loop, and 2.5 s later the bubble has shrunk and the level end opens with sparkles.
TEST_F(BloodDrawFinal, TypesTheThanksThenOpensTheLevelEnd) {
    const std::string& sentence = FinalScreen_BloodDraw::sentence();
    ASSERT_EQ(sentence.size(), 117u);
    open(kScene, 0.9f);
    EXPECT_EQ(typed(), "");
    sim.run(2.1);  // 3 s
    std::string early = typed();
    EXPECT_GE(early.size(), 17u);
    EXPECT_LE(early.size(), 22u);
    EXPECT_EQ(sentence.rfind(early, 0), 0u) << early;
    sim.run(3);  // 6 s
    EXPECT_GT(typed().size(), early.size() + 25);
    EXPECT_EQ(sentence.rfind(typed(), 0), 0u);
    sim.run(6.6);  // 12.6 s
    EXPECT_LT(typed().size(), sentence.size());
    sim.run(0.2);  // 12.8 s
    EXPECT_EQ(typed(), sentence);
    EXPECT_FALSE(component<FinalScreen_BloodDraw>("FinalManager").typing());
    sim.run(2.3);  // 15.1 s
    EXPECT_FALSE(congrates());
    EXPECT_EQ(key("TotalCoins"), 0);
    sim.run(0.2);  // 15.3 s
    EXPECT_TRUE(congrates());
    EXPECT_EQ(object("Canvas/Stage/Popup").transform().local_scale().x, 0) << "the bubble shrank away";
    EXPECT_TRUE(component<engine::ParticleSystem>("Canvas/Sparkles").is_playing());
    EXPECT_EQ(plays("Congratulations"), 1);
    // The loop was called off with the typing: the last run ends on the sixth frame and none follows.
    sim.run(6);
    EXPECT_EQ(picture("Canvas/Stage/anim"), "Final Screen/Char_1/sprite_6");
}

class BloodDrawPatient : public BloodDrawFinal, public ::testing::WithParamInterface<int> {};

// Each blood-draw patient thanks with its own pictures: the still figure, then the loop's five frames a
// second after each call, 2.5 s apart.
TEST_P(BloodDrawPatient, ShowsItsOwnFrames) {
    int n = GetParam();
    StaticVariables::CharacterSelect = n;
    std::string base = "Final Screen/Char_" + std::to_string(n) + "/sprite_";
    open(kScene, 0.5f);
    EXPECT_EQ(picture("Canvas/Stage/Character"), base + "1");
    EXPECT_FALSE(component<engine::Image>("Canvas/Stage/anim").enabled());
    sim.run(0.7);  // 1.2 s: the first run began at 0.1 s
    EXPECT_TRUE(component<engine::Image>("Canvas/Stage/anim").enabled());
    EXPECT_EQ(picture("Canvas/Stage/anim"), base + "2");
    sim.run(0.25);  // 1.45 s
    EXPECT_EQ(picture("Canvas/Stage/anim"), base + "2");
    sim.run(1.25);  // 2.7 s
    EXPECT_EQ(picture("Canvas/Stage/anim"), base + "6");
    sim.run(1);  // 3.7 s: the second run began at 2.6 s
    EXPECT_EQ(picture("Canvas/Stage/anim"), base + "2");
}

INSTANTIATE_TEST_SUITE_P(Patients, BloodDrawPatient, ::testing::Values(1, 2, 3));

struct MusicCase {
    const char* name;
    int stored;  // -1: never stored
    const char* before;
    bool playsBefore;
    const char* after;
    bool playsAfter;
    int storedAfter;
};

class BloodDrawMusic : public BloodDrawFinal, public ::testing::WithParamInterface<MusicCase> {};

// The music button shows the stored choice, the scene's music keeps to it from the start (music left off in
// one scene stays off in the next), and one press turns both round.
TEST_P(BloodDrawMusic, OnePressTurnsTheStoredChoiceRound) {
    const MusicCase& c = GetParam();
    if (c.stored >= 0) sim.prefs().set_int("Music", c.stored);
    open(kScene, 0.5f);
    EXPECT_EQ(picture(kMenu + "SoundButton"), c.before);
    EXPECT_EQ(component<engine::AudioSource>("BackgroundMusic").is_playing(), c.playsBefore);
    openMenu();
    tap(kMenu + "SoundButton");
    EXPECT_EQ(picture(kMenu + "SoundButton"), c.after);
    EXPECT_EQ(key("Music"), c.storedAfter);
    EXPECT_EQ(component<engine::AudioSource>("BackgroundMusic").is_playing(), c.playsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BloodDrawMusic,
    ::testing::Values(MusicCase{"NeverChosenTurnsOff", -1, "UI/sound_on", true, "UI/sound_off", false, 1},
                      MusicCase{"OffTurnsOn", 1, "UI/sound_off", false, "UI/sound_on", true, 0}),
    [](const ::testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.name); });

// The fan does not take a second press while it moves, and folds back under the settings button.
TEST_F(BloodDrawFinal, TheMenuFoldsOutAndBackOnePressAtATime) {
    open(kScene, 0.5f);
    auto& manager = component<FinalScreen_BloodDraw>("FinalManager");
    tap(kMenu + "SettingButton");
    EXPECT_FALSE(component<engine::Button>(kMenu + "SettingButton").interactable);
    tap(kMenu + "SettingButton");
    sim.run(0.7);
    EXPECT_FALSE(manager.menuClosed());
    EXPECT_EQ(object(kMenu + "SoundButton").transform().local_position().y, -250);
    EXPECT_EQ(object(kMenu + "HomeButton").transform().local_position().y, -125);
    tap(kMenu + "SettingButton");
    sim.run(0.7);
    EXPECT_TRUE(manager.menuClosed());
    EXPECT_EQ(object(kMenu + "HomeButton").transform().local_position().y, 0);
    EXPECT_TRUE(component<engine::Button>(kMenu + "SettingButton").interactable);
}

// Home leaves at once, before the level end: nothing is paid or opened, the arm flags are cleared and the
// child chooses the next patient.
TEST_F(BloodDrawFinal, HomeBeforeTheLevelEndPaysNothing) {
    sim.prefs().set_int("Current_Inj_Level", 6);
    StaticVariables::CharacterSelect = 1;
    StaticVariables::CharacterSelectAsli = 6;
    StaticVariables::handPress = StaticVariables::VeinHide = StaticVariables::injHandleBool = true;
    StaticVariables::BloodTestBool = StaticVariables::SyrengeMoveOut = true;
    StaticVariables::CottonAlpha = 0.5f;
    open(kScene, 3);
    openMenu();
    tap(kMenu + "HomeButton");
    EXPECT_TRUE(StaticVariables::cameAfterLevelEnd);
    EXPECT_FALSE(StaticVariables::handPress || StaticVariables::VeinHide || StaticVariables::injHandleBool ||
                 StaticVariables::BloodTestBool || StaticVariables::SyrengeMoveOut);
    EXPECT_EQ(StaticVariables::CottonAlpha, 0);
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "SelectionScene_Injection");
    EXPECT_EQ(events("LevelProgression", "Completed"), std::vector<std::string>{"LevelsCharacter6"});
    EXPECT_TRUE(events("LevelProgression_InjectionHospital", "Completed").empty());
    EXPECT_EQ(key("TotalCoins"), 0);
    EXPECT_EQ(key("Injectionlevel_7_unlock"), 0);
    EXPECT_FALSE(Injection_Module::SelectionScene::FromNextButton);
}

// The thanks are said aloud as their typing begins, a second in, with the run-together sentence given its
// space; Home hushes them mid-sentence.
TEST_F(BloodDrawFinal, SaysTheThanksAsTheyAreTypedAndHomeHushesThem) {
    engine::testing::HeardLines heard;
    open(kScene, 0.9f);
    const std::string spoken = engine::SpokenLine::for_speech(FinalScreen_BloodDraw::sentence());
    EXPECT_NE(spoken.find("treatment. I am"), std::string::npos) << spoken;
    ASSERT_EQ(heard.of("prepare").size(), 1u);
    EXPECT_EQ(heard.of("prepare")[0].text, spoken);
    EXPECT_TRUE(heard.of("say").empty());
    sim.run(0.2);
    ASSERT_EQ(heard.of("say").size(), 1u);
    EXPECT_EQ(heard.of("say")[0].text, spoken);
    EXPECT_NEAR(heard.of("say")[0].t, 1.0, 0.05);
    openMenu();
    EXPECT_TRUE(heard.of("hush").empty());
    tap(kMenu + "HomeButton");
    sim.frames(2);
    ASSERT_EQ(sim.scene(), "SelectionScene_Injection");
    ASSERT_EQ(heard.of("hush").size(), 1u);
    EXPECT_EQ(heard.of("hush")[0].id, heard.of("say")[0].id);
}

// On a booted game the level end pays, opens the next patient and its Done comes back to the selection, which
// starts that patient by itself.
TEST_F(BloodDrawFinal, TheLevelEndPaysAndDoneStartsTheNextPatient) {
    boot(false);
    sim.prefs().set_int("Current_Inj_Level", 6);
    sim.prefs().set_int("TotalCoins", 40);
    open(kScene, 15.5f);
    EXPECT_EQ(key("TotalCoins"), 140);
    EXPECT_EQ(key("Injectionlevel_7_unlock"), 1);
    EXPECT_EQ(events("LevelProgression_InjectionHospital", "Completed"), std::vector<std::string>{"Level6"});
    sim.run(4);
    tap("Canvas/CongratesScreen/LevelComplete/CompletePopup/DoneButton");
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "SelectionScene_Injection"; }, 6));
    EXPECT_TRUE(sim.until([&] { return key("Current_Inj_Level") == 7; }, 2));
}

}  // namespace
