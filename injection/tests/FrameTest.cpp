/*
 * Checks the injection mode's menus and transitions: patient selection, the detail card, the
 * choice of the next scene, the level-complete popup and the loading panel. A test seeds saved
 * keys or static fields, loads a scene, taps objects by path and advances simulated time, then
 * reads back keys, statics, components or the trace. Seeding comes before the load wherever the
 * scene acts on the value as it starts. Pairs of short runs bracket a delay, the first ending
 * before the expected change and the second after it, so a changed delay in a scene needs both
 * numbers adjusted.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "frame/Exit_HeartInjection.h"
#include "injection/frame/LevelEnd.h"
#include "injection/frame/SceneSwitching.h"
#include "injection/frame/SelectionScene.h"
#include "injection/frame/SmallComponents.h"
#include "injection/frame/StaticVariables.h"
#include "injection/tests/InjectionTestSupport.h"
#include "kit/LevelCompletePopup.h"

namespace {

using Injection_Module::SelectionScene;
using Injection_Module::StaticVariables;
using injectiontest::InjectionScene;

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Shared by the tests of the selection screen; patients are numbered from 1, as in the object
// names.
class InjectionSelection : public InjectionScene {
  protected:
    std::string patient(int n) { return "Canvas/Patients/Level" + std::to_string(n); }
    // The lock badge is found by position, as the second child of the level object, so reordering
    // those children breaks this. Each call also checks that the button is interactable exactly
    // when the badge is hidden; a mismatch is reported but the badge's state is still returned.
    bool locked(int n) {
        bool badge = object(patient(n)).transform().get_child(1)->game_object().active_self();
        EXPECT_EQ(badge, !component<engine::Button>(patient(n)).interactable) << "patient " << n;
        return badge;
    }
};

TEST_F(InjectionSelection, AFreshInstallOpensPatientOneOnlyAndForgetsAnUnfinishedLevel) {
    // A leftover level has to be there before the load, or the 0 expected at the end would hold
    // without the screen clearing anything.
    sim.prefs().set_int("Current_Inj_Level", 3);
    // Patient 5 is unlocked while 2 to 4 are not, which shows that each patient answers to its own
    // key and not to the highest one reached.
    sim.prefs().set_int("Injectionlevel_5_unlock", 1);
    open("SelectionScene_Injection");
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(locked(n), n != 1 && n != 5) << "patient " << n;
    EXPECT_EQ(key("Current_Inj_Level"), 0);
}

// A tap starts the patient 2.5 s later: the detail card for the classic flow, the level's variant flipped.
TEST_F(InjectionSelection, ATapStartsTheClassicChainThroughTheCard) {
    open("SelectionScene_Injection");
    tap(patient(1));
    EXPECT_TRUE(active("Canvas/Loading")) << "the panel catches a second tap";
    // 2.3 s is still short of the 2.5 s start delay; the further 0.4 s makes 2.7 s and passes it.
    sim.run(2.3);
    EXPECT_EQ(sim.scene(), "SelectionScene_Injection");
    sim.run(0.4);
    EXPECT_EQ(sim.scene(), "CharacterDetail_Injection");
    EXPECT_EQ(key("Current_Inj_Level"), 1);
    EXPECT_TRUE(StaticVariables::sceneTypeBool) << "the first level of a run is the arm variant";
    // The whole list is compared, so a start logged twice fails as surely as a missing one.
    EXPECT_EQ(events("LevelProgression_InjectionHospital", "Started"), std::vector<std::string>{"Level1"});
    EXPECT_EQ(events("LevelProgression", "Started"), std::vector<std::string>{"LevelsCharacter1"});
}

struct NextCase {
    const char* name;
    int won;
    int next;             // 0: any of 1 to 8
    // With nullptr the chain is not checked, as the next patient is not known beforehand.
    const char* scene;    // the first scene of the next patient's chain
    int characterSelect;  // in that chain
};

// WithParamInterface instead of TestWithParam, because the fixture already derives from
// ::testing::Test and a second Test base would not compile as a fixture.
class InjectionNextPatient : public InjectionSelection, public ::testing::WithParamInterface<NextCase> {};

// Done of the level-complete popup brings the selection back with the flag set: it starts the next patient
// by itself, without hiding the banner or asking for an interstitial.
TEST_P(InjectionNextPatient, DoneStartsTheNextPatientByItself) {
    const NextCase& c = GetParam();
    sim.prefs().set_int("Current_Inj_Level", c.won);
    SelectionScene::FromNextButton = true;
    // Loaded directly, as the default settling time of open, 2.1 s, would run past the moment
    // checked below.
    ASSERT_TRUE(sim.load("SelectionScene_Injection"));
    sim.run(0.45);
    // At 0.45 s the trace holds just the load made by the test itself; by 0.65 s the next patient
    // must have been started.
    EXPECT_EQ(scenesAskedFor(), std::vector<std::string>{"SelectionScene_Injection"})
        << "nothing asked for yet";
    sim.run(0.2);
    // The flag is static and outlives the scene, so it has to be used up here: left set, the next
    // visit to the selection would start a patient unasked.
    EXPECT_FALSE(SelectionScene::FromNextButton);
    int started = key("Current_Inj_Level");
    if (c.next)
        EXPECT_EQ(started, c.next);
    else
        EXPECT_TRUE(started >= 1 && started <= 8) << started;
    if (c.scene) {
        sim.run(1.2);
        // Looks through the trace instead of at the running scene, so it holds whether or not the
        // load succeeds.
        EXPECT_TRUE(contains(scenesAskedFor(), c.scene));
        EXPECT_EQ(StaticVariables::CharacterSelect, c.characterSelect);
    }
}

// CharacterSelect is not always the level number: level 2 keeps 2, but the blood draw levels 6 and
// 8 expect 1 and 3, the level minus five.
INSTANTIATE_TEST_SUITE_P(
    Patients, InjectionNextPatient,
    ::testing::Values(NextCase{"AfterOneComesTwo", 1, 2, "CharacterDetail_Injection", 2},
                      NextCase{"AfterFiveTheBloodDrawBegins", 5, 6, "GamePlay1_BD_Injection", 1},
                      NextCase{"AfterSevenComesEight", 7, 8, "GamePlay1_BD_Injection", 3},
                      NextCase{"AfterEightAnyPatient", 8, 0, nullptr, 0}),
    [](const ::testing::TestParamInfo<NextCase>& info) { return std::string(info.param.name); });

TEST_F(InjectionSelection, BackReturnsToTheHub) {
    open("SelectionScene_Injection");
    tap("Canvas/BackButton");
    // Two frames are enough, since going back has no 2.5 s wait as a patient's start has.
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "ModeSelection");
}

// A start into a scene that cannot be loaded leaves the child on a usable selection screen: the loading
// panel and the fade give the screen back and the back key works again.
TEST_F(InjectionSelection, AFailedStartGivesTheScreenBack) {
    // Without this key patient 6 is locked and the tap would start nothing.
    sim.prefs().set_int("Injectionlevel_6_unlock", 1);
    breakScene("GamePlay1_BD_Injection");
    open("SelectionScene_Injection");
    tap(patient(6));
    // Long enough for the 2.5 s start delay, the failed load and the recovery after it.
    sim.run(4);
    EXPECT_EQ(sim.scene(), "SelectionScene_Injection");
    EXPECT_FALSE(active("Canvas/Loading"));
    EXPECT_FALSE(component<engine::Image>("Canvas/Fade").enabled());
    // This static is set while a scene change is under way, so a failed load has to reset it or it
    // would stay set on a screen that never left.
    EXPECT_FALSE(frame::Exit_HeartInjection::stopAtLoading);
}

// The carousel: one move at a time, none past either end.
TEST_F(InjectionSelection, CarouselStopsAtBothEnds) {
    open("SelectionScene_Injection");
    auto& selection = component<SelectionScene>("Canvas/SelectionManager");
    // The arrow methods take the pressed object and disable its button during the move. The back
    // button stands in for an arrow here, which is why its interactable state is checked below.
    engine::GameObject& arrow = object("Canvas/BackButton");
    selection.LeftArrow(&arrow);
    // isClick is true while a press is accepted; a refused move must leave it so, or the carousel
    // would stay stuck.
    EXPECT_TRUE(selection.isClick) << "no patient before the first";
    selection.RightArrow(&arrow);
    // The first press moves from 1 to 2 and turns isClick off, so this one is dropped instead of
    // reaching 3.
    selection.RightArrow(&arrow);
    EXPECT_EQ(StaticVariables::CharacterSelect, 2) << "the second press waits for the move";
    EXPECT_FALSE(component<engine::Button>("Canvas/BackButton").interactable);
    sim.run(1.1);
    EXPECT_TRUE(selection.isClick);
    EXPECT_TRUE(component<engine::Button>("Canvas/BackButton").interactable);
    // Jumps straight to the last patient without moving there. CharacterSelectAsli keeps the 2 of
    // the earlier move, so the ignored press can be seen to write neither field.
    StaticVariables::CharacterSelect = 8;
    selection.RightArrow(&arrow);
    EXPECT_EQ(StaticVariables::CharacterSelect, 8);
    EXPECT_EQ(StaticVariables::CharacterSelectAsli, 2) << "an ignored press changes nothing";
}

struct SwitchCase {
    const char* name;
    int patient;
    bool arm;
    const char* gp2;
    const char* gp3;
};

// Needs no scene: gp2Scene and gp3Scene are static and are driven here by the two static fields
// alone.
class InjectionSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(InjectionSwitch, TheVariantAndThePatientChooseTheScenes) {
    StaticVariables::CharacterSelect = GetParam().patient;
    StaticVariables::sceneTypeBool = GetParam().arm;
    EXPECT_EQ(Injection_Module::SwitchNextScene::gp2Scene(), GetParam().gp2);
    EXPECT_EQ(Injection_Module::SwitchNextScene::gp3Scene(), GetParam().gp3);
}

// For patient 1 the second scene is GamePlay4_Injection in both variants and only the third
// depends on the variant. For patients 3 and 4 the variant decides both scenes.
INSTANTIATE_TEST_SUITE_P(
    Chains, InjectionSwitch,
    ::testing::Values(SwitchCase{"PatientOneSkipsToTheMedicineArm", 1, true, "GamePlay4_Injection",
                                 "GamePlay3_Injection"},
                      SwitchCase{"PatientOneSkipsToTheMedicineWrist", 1, false, "GamePlay4_Injection",
                                 "BloodTest3_Injection"},
                      SwitchCase{"ArmVariant", 3, true, "GamePlay2_Injection", "GamePlay3_Injection"},
                      SwitchCase{"WristVariant", 4, false, "WristGamePlay2", "BloodTest3_Injection"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

class InjectionDetail : public InjectionScene {};

// The variant is read when the switch's wait ends, not when it is asked for.
TEST_F(InjectionDetail, TheLabIsChosenWhenTheWaitEnds) {
    open("CharacterDetail_Injection");
    StaticVariables::sceneTypeBool = true;
    // Both labs are broken so that whichever is chosen fails to load and the detail scene stays.
    // The trace still names the scene asked for, and the fade can be checked afterwards.
    breakScene("GamePlay3_Injection");
    breakScene("BloodTest3_Injection");
    component<Injection_Module::SwitchNextScene>("Canvas/DetailManager").switchtoGP3Scene();
    sim.run(0.5);
    // Flipped 0.5 s into the wait, which is over by 1.1 s. Had the scene been picked at the call,
    // GamePlay3_Injection would appear in the trace.
    StaticVariables::sceneTypeBool = false;
    sim.run(0.6);
    EXPECT_TRUE(contains(scenesAskedFor(), "BloodTest3_Injection"));
    EXPECT_FALSE(contains(scenesAskedFor(), "GamePlay3_Injection"));
    EXPECT_FALSE(component<engine::Image>("Canvas/Fade").enabled())
        << "the failed load gives the screen back";
}

// The opening fade still clears when the card's Next shows: a tap on it goes through to the button, while the
// darkening before the next scene holds every press.
TEST_F(InjectionDetail, TheCardsNextAnswersAsSoonAsItShowsAndTheDarkeningHoldsPresses) {
    // Settles for 0.9 s only, so that the opening fade is still running when the card appears.
    open("CharacterDetail_Injection", 0.9f);
    ASSERT_TRUE(sim.until([&] { return active("Canvas/Popup/NextButton"); }, 1));
    sim.run(0.1);
    auto& fade = component<engine::Image>("Canvas/Fade");
    // A precondition: once the fade is gone, the tap would prove nothing about presses passing
    // through it.
    ASSERT_TRUE(fade.enabled()) << "the opening clear still runs";
    tap("Canvas/Popup/NextButton");
    sim.run(0.1);
    // The same image serves both fades, so raycast_target is what separates the clearing that lets
    // presses through from the darkening that holds them.
    EXPECT_TRUE(fade.raycast_target) << "the darkening catches presses";
    sim.run(1.0);
    EXPECT_TRUE(contains(scenesAskedFor(), "GamePlay1_Injection"));
}

struct CardCase {
    const char* name;
    int patient;
    bool arm;
    bool detail1, detail2;
};

class InjectionCard : public InjectionScene, public ::testing::WithParamInterface<CardCase> {};

TEST_P(InjectionCard, TheCardShowsThisLevelsVariant) {
    const CardCase& c = GetParam();
    StaticVariables::CharacterSelect = c.patient;
    StaticVariables::sceneTypeBool = c.arm;
    open("CharacterDetail_Injection", 0.9f);
    // The card is still hidden at 0.9 s and has to be up by 1.1 s.
    EXPECT_FALSE(active("Canvas/Popup"));
    sim.run(0.2);
    ASSERT_TRUE(active("Canvas/Popup"));
    EXPECT_TRUE(active("Canvas/Patients/Patient" + std::to_string(c.patient)));
    EXPECT_EQ(active("Canvas/Popup/Detail1"), c.detail1);
    EXPECT_EQ(active("Canvas/Popup/Detail2"), c.detail2);
    // Brings the scene to 2.3 s, past the 2.1 s that open normally allows for the fade to clear,
    // so the tap meets a settled card.
    sim.run(1.2);
    tap("Canvas/Popup/NextButton");
    sim.run(1.1);
    EXPECT_TRUE(contains(scenesAskedFor(), "GamePlay1_Injection"));
}

// Patient 1 is given the arm variant and must still show neither detail; for the others exactly
// one detail matches the variant.
INSTANTIATE_TEST_SUITE_P(Patients, InjectionCard,
                         ::testing::Values(CardCase{"PatientOneHasNoVariant", 1, true, false, false},
                                           CardCase{"ArmVisit", 3, true, true, false},
                                           CardCase{"WristVisit", 4, false, false, true}),
                         [](const ::testing::TestParamInfo<CardCase>& info) {
                             return std::string(info.param.name);
                         });

struct EndCase {
    const char* name;
    int level;
    const char* unlock;  // nullptr: none
};

class InjectionLevelEnd : public InjectionScene, public ::testing::WithParamInterface<EndCase> {
  protected:
    kit::LevelCompletePopup& popup() {
        return component<kit::LevelCompletePopup>("Canvas/Popup/LevelComplete");
    }
    // Reads the writes from the trace and not the stored values, so a repeated write shows up as a
    // second entry. Seeded keys are traced as well: a test that seeds an unlock has to clear the
    // trace before it relies on this.
    std::vector<std::string> unlocksWritten() {
        std::vector<std::string> keys;
        for (auto& e : sim.trace().find("key"))
            if (e.name.starts_with("Injectionlevel_")) keys.push_back(e.name);
        return keys;
    }
};

// The popup opens at once: the next patient opens, 100 coins are paid and counted in, both bars fill, then
// the buttons come.
TEST_P(InjectionLevelEnd, OpensTheNextPatientAndPaysOnce) {
    const EndCase& c = GetParam();
    sim.prefs().set_int("Current_Inj_Level", c.level);
    // A balance other than zero shows that the reward is added and not stored over it: 40 + 100 =
    // 140.
    sim.prefs().set_int("TotalCoins", 40);
    // With 0.1 s of settling, the pay and the unlock are seen to happen at the opening and not
    // after the bars have filled.
    open("FinalScreen_Injection", 0.1f);
    EXPECT_EQ(key("TotalCoins"), 140);
    std::vector<std::string> expected;
    if (c.unlock) expected.push_back(c.unlock);
    // Compares the full list, so one unlock must be written exactly once, and none at all where
    // unlock is nullptr.
    EXPECT_EQ(unlocksWritten(), expected);
    if (c.unlock) {
        EXPECT_EQ(key(c.unlock), 1);
    }
    EXPECT_EQ(events("LevelProgression_InjectionHospital", "Completed"),
              std::vector<std::string>{"Level" + std::to_string(c.level)});
    sim.run(5);
    EXPECT_EQ(popup()._coinText->text, "100");
    // Any level from 3 to 5 is accepted, and the slider must have reached whichever was chosen.
    EXPECT_GE(popup()._skillLevel, 3);
    EXPECT_LE(popup()._skillLevel, 5);
    EXPECT_GE(popup()._skillsSlider->value(), static_cast<float>(popup()._skillLevel));
    EXPECT_TRUE(popup()._buttonTween->enabled());
}

// Level 8 is the last patient, so there is no ninth to open. Level 0, the value when no level was
// started, must not open patient 1 either, yet it is still paid.
INSTANTIATE_TEST_SUITE_P(Levels, InjectionLevelEnd,
                         ::testing::Values(EndCase{"PatientThreeOpensFour", 3, "Injectionlevel_4_unlock"},
                                           EndCase{"PatientSevenOpensEight", 7, "Injectionlevel_8_unlock"},
                                           EndCase{"PatientEightOpensNothing", 8, nullptr},
                                           EndCase{"NoLevelOpensNothing", 0, nullptr}),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.name);
                         });

class InjectionFinal : public InjectionScene {
  protected:
    kit::LevelCompletePopup& popup() {
        return component<kit::LevelCompletePopup>("Canvas/Popup/LevelComplete");
    }
};

TEST_F(InjectionFinal, WinningAgainPaysButOpensNothingNew) {
    sim.prefs().set_int("Current_Inj_Level", 3);
    sim.prefs().set_int("Injectionlevel_4_unlock", 1);
    // Drops the traced write of the seeded unlock, which the loop below would otherwise take for
    // one made by the popup.
    sim.trace().clear();
    open("FinalScreen_Injection", 0.1f);
    EXPECT_EQ(key("TotalCoins"), 100);
    // Not even the same value may be written again.
    for (auto& e : sim.trace().find("key"))
        EXPECT_NE(e.name, "Injectionlevel_4_unlock");
}

// A bar whose end lies below its target still ends its fill, and the buttons come.
TEST_F(InjectionFinal, ABarShorterThanItsTargetStillBringsTheButtons) {
    sim.prefs().set_int("Current_Inj_Level", 2);
    ASSERT_TRUE(sim.load("FinalScreen_Injection"));
    // One frame lets the popup start, and the maxima are then lowered before the bars have filled;
    // the settling time of open would be too late for that.
    sim.frames(1);
    // The skill level is at least 3, so a bar ending at 2 can never reach it, and a fill that
    // waited for the target would not finish.
    popup()._skillsSlider->set_max_value(2);
    popup()._dedicationSlider->set_max_value(3);
    sim.run(6);
    EXPECT_TRUE(popup()._buttonTween->enabled());
    EXPECT_TRUE(popup()._buttonTween2->enabled());
}

struct LeaveCase {
    const char* name;
    const char* button;
    bool fromNext;
};

class InjectionLeave : public InjectionFinal, public ::testing::WithParamInterface<LeaveCase> {};

// Both buttons leave through the loading panel; Done has the selection start the next patient. (The load
// itself follows the date gate's interstitial, which a scene opened on its own lacks: the playthroughs cover
// it.)
TEST_P(InjectionLeave, BothButtonsLeaveThroughTheLoadingPanel) {
    sim.prefs().set_int("Current_Inj_Level", 2);
    // The buttons come only after the bars have filled, hence the 5 s before the tap.
    open("FinalScreen_Injection", 5);
    tap(std::string("Canvas/Popup/LevelComplete/CompletePopup/") + GetParam().button);
    EXPECT_TRUE(active("Canvas/Loading"));
    // Checked for both buttons: Home has to leave the flag false, or the selection would start a
    // patient instead of letting the child choose.
    EXPECT_EQ(SelectionScene::FromNextButton, GetParam().fromNext);
    EXPECT_TRUE(frame::Exit_HeartInjection::stopAtLoading);
}

INSTANTIATE_TEST_SUITE_P(Buttons, InjectionLeave,
                         ::testing::Values(LeaveCase{"DoneStartsTheNextPatient", "DoneButton", true},
                                           LeaveCase{"HomeLetsTheChildChoose", "HomeButton", false}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                             return std::string(info.param.name);
                         });

class InjectionSmall : public InjectionScene {};

TEST_F(InjectionSmall, TheLoadingBarStopsFullAndTheCirclesStartHalfASecondApart) {
    open("SelectionScene_Injection");
    tap("Canvas/Patients/Level1");
    // Looks the circle up again on each call, so the answer is the state at that moment.
    auto circle = [&](int n) {
        return component<engine::Animator>("Canvas/Loading/Circle" + std::to_string(n)).enabled();
    };
    sim.frames(2);
    EXPECT_TRUE(circle(1));
    EXPECT_FALSE(circle(2));
    sim.run(0.5);
    EXPECT_TRUE(circle(2));
    EXPECT_FALSE(circle(3));
    // About 2.4 s after the tap, just short of the scene change at 2.5 s, so the panel and its
    // circles can still be looked up.
    sim.run(1.9);
    EXPECT_TRUE(circle(3));
    EXPECT_LT(component<engine::Image>("Canvas/Loading/Bar").fill_amount(), 1);
}

TEST_F(InjectionSmall, AFilledBarNeverPassesEitherEnd) {
    Injection_Module::ProgressBar bar;
    // Values are clamped to 0 to 1: 1.5 becomes 1, -1 becomes 0 and 0.4 passes unchanged. The bar
    // is a bare object outside any scene, so the clamping must work without one.
    for (auto [in, out] : std::vector<std::pair<float, float>>{{1.5f, 1}, {-1, 0}, {0.4f, 0.4f}}) {
        bar.UpdateBarFill(in);
        EXPECT_FLOAT_EQ(bar.fillValue, out) << in;
    }
}

}  // namespace
