#include <gtest/gtest.h>

#include <set>

#include "engine/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/HeardLines.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/Gameplay_Selection.h"
#include "general/frame/CharactersNarration.h"
#include "general/frame/LevelEnd.h"
#include "general/frame/SelectionManager.h"
#include "general/frame/SoundController.h"
#include "general/levels/HeadSurgeryGameManager.h"
#include "general/tests/GeneralTestSupport.h"
#include "kit/tests/GameTest.h"

namespace {

using namespace gentest;
using GeneralHospital_Module::HeadSurgeryGameManager;

class GeneralFrame : public kittest::GameTest {
  protected:
    HeadSurgeryGameManager& manager() { return component<HeadSurgeryGameManager>("Manager"); }
    // An object whether it is active or not (its parent must be).
    engine::GameObject& any(const std::string& path) {
        size_t slash = path.rfind('/');
        engine::GameObject* parent = sim.find(path.substr(0, slash));
        engine::Transform* t = parent ? parent->transform().find(path.substr(slash + 1)) : nullptr;
        if (!t) throw std::runtime_error("no object " + path);
        return t->game_object();
    }
    void dump_log() {
        for (auto& e : sim.log())
            ADD_FAILURE() << e.text;
    }
    // The eye level just started: no pimple, collision or ear flag left over, and 3 s on its tray holds its
    // first tool only (no swap runs from stale flags).
    void expectAFreshEyeLevel() {
        EXPECT_FALSE(HeadSurgeryGameManager::isCollide);
        EXPECT_FALSE(HeadSurgeryGameManager::pimp1Comp || HeadSurgeryGameManager::pimp2Comp ||
                     HeadSurgeryGameManager::pimp3Comp || HeadSurgeryGameManager::pimp4Comp);
        EXPECT_EQ(HeadSurgeryGameManager::earPhoraCount, 0);
        sim.run(3);
        EXPECT_TRUE(active("Canvas/Stage/Tray/TissueEye"));
        EXPECT_FALSE(active("Canvas/Stage/Tray/CottonEye"));
    }
};

// The swap: the tray leaves after 1 s, the incoming tool comes on at 2 s, the outgoing tool goes at 2.5 s
// with the tray's return; a second call while one runs plays its own swap in full beside it.
TEST_F(GeneralFrame, TraySwapsAtTwoAndTwoAndAHalfSecondsEvenWhenCallsOverlap) {
    ASSERT_TRUE(sim.load_json(manager_scene().dump())) << (dump_log(), "");
    sim.run(0.6);
    manager().show_hint(0, true);
    manager().ActiveSpray();  // spray in, cotton out, hint 0 hidden at once
    EXPECT_FALSE(active("Canvas/Hints/Hint0"));
    sim.run(0.3);
    manager().ActivePlier();  // plier in, spray out, 0.3 s later
    sim.run(1.65);            // 1.95 s after the first call
    EXPECT_FALSE(active("Canvas/Tray/Field_spray"));
    sim.run(0.1);  // 2.05 s
    EXPECT_TRUE(active("Canvas/Tray/Field_spray"));
    EXPECT_FALSE(active("Canvas/Tray/Field_plier"));
    EXPECT_TRUE(active("Canvas/Tray/Field_cotton"));
    sim.run(0.3);  // 2.35 s: the second swap's incoming tool
    EXPECT_TRUE(active("Canvas/Tray/Field_plier"));
    EXPECT_TRUE(active("Canvas/Tray/Field_cotton"));
    sim.run(0.2);  // 2.55 s: the first swap's outgoing tool goes
    EXPECT_FALSE(active("Canvas/Tray/Field_cotton"));
    EXPECT_TRUE(active("Canvas/Tray/Field_spray"));
    sim.run(0.3);  // 2.85 s: the second's
    EXPECT_FALSE(active("Canvas/Tray/Field_spray"));
    EXPECT_TRUE(active("Canvas/Tray/Field_plier"));
    // The nail's collider came on with the plier's call.
    EXPECT_TRUE(any("Canvas/Tray/Field_nail").get_component<engine::Collider2D>()->enabled());
}

TEST_F(GeneralFrame, TheLevelEndSendsTheTrayAwayForGoodAndAShortHintListCostsOnlyTheHint) {
    ASSERT_TRUE(sim.load_json(manager_scene().dump()));
    sim.run(0.6);
    engine::Vector3 home = object("Canvas/Tray").transform().local_position();
    manager().TrayAnim(38);
    manager().TrayAnim(99);  // past the list: a warning, no stop
    sim.run(0.9);
    EXPECT_EQ(object("Canvas/Tray").transform().local_position(), home);
    sim.run(1.0);
    EXPECT_LT(object("Canvas/Tray").transform().local_position().y, home.y - 800);
    sim.run(3);
    EXPECT_LT(object("Canvas/Tray").transform().local_position().y, home.y - 800);
    EXPECT_TRUE(sim.logged("no hint 99"));
    EXPECT_EQ(sim.errors(), 0);
}

// Every level clears the step statics when it starts: a level left through the level-path popup keeps them,
// and stale pimple flags or a stale held piece would swap the eye level's tray every frame or block a
// tweezer.
TEST_F(GeneralFrame, EveryLevelStartsWithTheStepStaticsCleared) {
    HeadSurgeryGameManager::isCollide = true;
    HeadSurgeryGameManager::dirtNo = 2;
    HeadSurgeryGameManager::nailNo = 4;
    HeadSurgeryGameManager::pimp1Comp = HeadSurgeryGameManager::pimp2Comp = true;
    HeadSurgeryGameManager::pimp3Comp = HeadSurgeryGameManager::pimp4Comp = true;
    HeadSurgeryGameManager::earPhoraCount = 2;
    ASSERT_TRUE(sim.load("GeneralEyeSurgery"));
    EXPECT_EQ(HeadSurgeryGameManager::dirtNo, 0);
    EXPECT_EQ(HeadSurgeryGameManager::nailNo, 0);
    expectAFreshEyeLevel();
}

// ---- the level-path popup

class PathPopup : public GeneralFrame {
  protected:
    void SetUp() override {
        GeneralFrame::SetUp();
        ASSERT_TRUE(sim.load("GeneralHeadSurgery"));
        sim.run(0.5);
    }
    GeneralHospital_Module::FinishPopup& popup() {
        return *any("GeneralFrame/CompletePopup").get_component<GeneralHospital_Module::FinishPopup>();
    }
    engine::Slider& bar(const char* name) {
        return *any("GeneralFrame/CompletePopup")
                    .transform()
                    .find(std::string("Panel/") + name)
                    ->game_object()
                    .get_component<engine::Slider>();
    }
};

TEST_F(PathPopup, MarksTheNextPathStepAndTheDoneButtonAsksTheHubForIt) {
    frame::Gameplay_Selection::_currentGamePlayNo = 4;
    any("GeneralFrame/CompletePopup").set_active(true);
    sim.run(1.4);
    EXPECT_EQ(sim.prefs().get_int("level5"), 0);
    sim.run(0.2);
    EXPECT_EQ(sim.prefs().get_int("level5"), 1);
    auto events = sim.trace().find("analytics", "LevelProgression");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data["params"][0][1], "4");
    sim.run(3);
    // Each bar stops on its first step at or past its target.
    EXPECT_GE(bar("SkillSlider").value(), popup()._skillLevel);
    EXPECT_LT(bar("SkillSlider").value(), popup()._skillLevel + 0.1f + 1e-3f);
    EXPECT_GE(bar("DedicationSlider").value(), popup().dedication_target());
    popup().DonePressed();
    popup().DonePressed();  // a second tap leaves once
    EXPECT_TRUE(frame::Gameplay_Selection::next);
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 5);
    sim.run(3.4);
    EXPECT_EQ(sim.scene(), "GeneralHeadSurgery");
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "ModeSelection"; }, 1));
}

TEST_F(PathPopup, HomeLeavesWithoutAskingForTheNextStep) {
    frame::Gameplay_Selection::next = true;
    any("GeneralFrame/CompletePopup").set_active(true);
    popup().GoHome();
    sim.frames(1);
    EXPECT_FALSE(frame::Gameplay_Selection::next);
    EXPECT_TRUE(active("GeneralFrame/Loading"));
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "ModeSelection"; }, 4));
}

// The popup leaves the step statics as the level left them; the level the hub then opens by itself clears
// them as it starts, so stale pimple flags swap no tray and a stale held piece blocks no tweezer.
TEST_F(PathPopup, TheLevelTheHubOpensNextStartsWithFreshStatics) {
    boot(false);  // the hub asks the facade for its banner
    ASSERT_TRUE(sim.load("GeneralHeadSurgery"));
    sim.run(0.5);
    frame::Gameplay_Selection::_currentGamePlayNo =
        9;  // the path's head level; the next step is the eye level
    HeadSurgeryGameManager::pimp1Comp = HeadSurgeryGameManager::pimp2Comp = true;
    HeadSurgeryGameManager::pimp3Comp = HeadSurgeryGameManager::pimp4Comp = true;
    HeadSurgeryGameManager::isCollide = true;
    HeadSurgeryGameManager::earPhoraCount = 2;
    any("GeneralFrame/CompletePopup").set_active(true);
    sim.run(2);
    popup().DonePressed();
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "ModeSelection"; }, 4));
    EXPECT_TRUE(HeadSurgeryGameManager::isCollide);
    EXPECT_TRUE(HeadSurgeryGameManager::pimp4Comp);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "GeneralEyeSurgery"; }, 6)) << sim.scene();
    expectAFreshEyeLevel();
}

// A bar fills "while below its target": a target past the bar's end is clamped to it, so the fill ends and
// the dedication bar still fills after it.
TEST_F(PathPopup, BarsThatEndBelowTheTargetStillFinishFilling) {
    bar("SkillSlider").set_max_value(2);
    bar("DedicationSlider").set_max_value(3);
    any("GeneralFrame/CompletePopup").set_active(true);
    sim.run(4);
    EXPECT_FLOAT_EQ(bar("SkillSlider").value(), 2);
    EXPECT_FLOAT_EQ(bar("DedicationSlider").value(), 3);
}

// ---- selection screen

TEST_F(GeneralFrame, SelectionOpensTheButtonsWhoseKeysAreSetAndThePlayClickRecordsTheLastMatch) {
    sim.prefs().set_int("Genrallevel_1_unlock", 1);  // level 2
    sim.prefs().set_int("Genrallevel_6_unlock", 1);  // level 6, with 3 to 5 still shut
    ASSERT_TRUE(sim.load("SelectionScene_GenralHospital"));
    sim.frames(2);
    std::vector<bool> open;
    for (int i = 1; i <= 8; ++i)
        open.push_back(
            component<engine::Button>(("Canvas/Levels/Level" + std::to_string(i)).c_str()).is_interactable());
    EXPECT_EQ(open, (std::vector<bool>{true, true, false, false, false, true, false, false}));
    auto& sel = component<GeneralHospital_Module::SelectionManager>("SelectionManager");
    sel._levelNames = {"A", "B", "A"};
    GeneralHospital_Module::SelectionManager::_Levelno = 7;
    sel.ProvideMeLevelNo("A");
    EXPECT_EQ(GeneralHospital_Module::SelectionManager::_Levelno, 2);
    sel.ProvideMeLevelNo("missing");
    EXPECT_EQ(GeneralHospital_Module::SelectionManager::_Levelno, 2);
}

TEST_F(GeneralFrame, ALevelButtonShowsTheLoadingPanelAndOpensItsLevelAtOnce) {
    ASSERT_TRUE(sim.load("SelectionScene_GenralHospital"));
    sim.frames(2);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Levels/Level1"));
    EXPECT_EQ(sim.scene(), "GeneralHeadSurgery");
    EXPECT_EQ(GeneralHospital_Module::SelectionManager::_Levelno, 0);
}

TEST_F(GeneralFrame, TheLoadingBarFillsIn112StepsAndTheDotsRunRound) {
    ASSERT_TRUE(sim.load("SelectionScene_GenralHospital"));
    any("Canvas/Loading").set_active(true);
    auto& fill = component<engine::Image>("Canvas/Loading/Bar/Fill");
    sim.run(0.3 + 0.03 * 110);
    EXPECT_LT(fill.fill_amount(), 1);
    sim.run(0.1);
    EXPECT_FLOAT_EQ(fill.fill_amount(), 1);
    EXPECT_TRUE(active("Canvas/Loading/Dot1"));
}

// ---- music and controls

// One music object for the run: a later general scene's copy goes, and it switches the kept one back on when
// the hub switched it off.
TEST_F(GeneralFrame, TheMusicIsOneObjectSwitchedOnInEveryGeneralScene) {
    ASSERT_TRUE(sim.load("SelectionScene_GenralHospital"));
    sim.frames(2);
    engine::GameObject* music = sim.find("DontDestroy");
    ASSERT_NE(music, nullptr);
    music->set_active(false);  // as the hub leaves it
    ASSERT_TRUE(sim.load("GeneralHeadSurgery"));
    sim.frames(2);
    int copies = 0;
    for (engine::GameObject* r : sim.engine().persistent_roots())
        copies += r->name() == "DontDestroy";
    for (engine::GameObject* r : sim.engine().scene_roots())
        copies += r->name() == "DontDestroy";
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(music->active_self());
    EXPECT_EQ(sim.find("DontDestroy"), music);
}

// Once a general scene has run, the hub's general music is the run's kept object: the hub silences that one,
// and its road into a general level switches it back on.
TEST_F(GeneralFrame, TheHubSilencesTheKeptMusicAndItsGeneralRoadSwitchesItOn) {
    boot(false);
    ASSERT_TRUE(sim.load("SelectionScene_GenralHospital"));
    sim.frames(2);
    engine::GameObject* music = sim.find("DontDestroy");
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(sim.load("ModeSelection"));
    sim.frames(2);
    EXPECT_FALSE(music->active_self());
    component<frame::Gameplay_Selection>("GameplaySelection").GenralHospitalLevelSelected(1);
    EXPECT_TRUE(music->active_self());
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "GeneralHeadSurgery"; }, 6)) << sim.scene();
    EXPECT_EQ(sim.find("DontDestroy"), music);
    EXPECT_EQ(sim.errors(), 0);
}

// "Music" 1 is the player's mute: the music comes on paused in the first general scene and each time the
// hub's road switches it back on, until the music button plays it.
TEST_F(GeneralFrame, TheMusicKeepsThePlayersMuteWhicheverRoadSwitchesItOn) {
    boot(false);
    sim.prefs().set_int("Music", 1);
    ASSERT_TRUE(sim.load("SelectionScene_GenralHospital"));
    sim.frames(2);
    engine::GameObject* music = sim.find("DontDestroy");
    ASSERT_NE(music, nullptr);
    auto& source = *music->get_component<engine::AudioSource>();
    EXPECT_FALSE(source.is_playing());
    ASSERT_TRUE(sim.load("ModeSelection"));
    sim.frames(2);
    component<frame::Gameplay_Selection>("GameplaySelection").GenralHospitalLevelSelected(1);
    EXPECT_TRUE(music->active_self());
    EXPECT_FALSE(source.is_playing());
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "GeneralHeadSurgery"; }, 6));
    sim.frames(2);
    auto& picture = component<engine::Image>("GeneralFrame/Drawer/Music");
    component<GeneralHospital_Module::UIController>("GeneralFrame/Drawer").SoundButton(&picture);
    EXPECT_TRUE(source.is_playing());
    // Unmuted, it plays whenever it comes on.
    music->set_active(false);
    music->set_active(true);
    EXPECT_TRUE(source.is_playing());
}

TEST_F(GeneralFrame, TheMusicButtonMutesAndWithoutTheMusicObjectOnlyFlipsItsPictureAndKey) {
    ASSERT_TRUE(sim.load("GeneralHeadSurgery"));
    sim.frames(2);
    auto& ui = component<GeneralHospital_Module::UIController>("GeneralFrame/Drawer");
    auto& picture = component<engine::Image>("GeneralFrame/Drawer/Music");
    auto* source = object("DontDestroy").get_component<engine::AudioSource>();
    ui.SoundButton(&picture);
    EXPECT_EQ(sim.prefs().get_int("Music"), 1);
    EXPECT_EQ(picture.sprite, ui.soundOff);
    EXPECT_TRUE(source->is_paused());
    ui.SoundButton(&picture);
    EXPECT_EQ(sim.prefs().get_int("Music"), 0);
    EXPECT_FALSE(source->is_paused());
    engine::destroy(&object("DontDestroy"));
    sim.frames(1);
    ui.SoundButton(&picture);
    EXPECT_EQ(sim.prefs().get_int("Music"), 1);
    EXPECT_EQ(picture.sprite, ui.soundOff);
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(GeneralFrame, TheDrawerFollowsTheSavedDirectionAndOnlyOpeningAsksForAnAd) {
    sim.prefs().set_int("Setting", 1);  // left open in an earlier scene
    ASSERT_TRUE(sim.load("GeneralHeadSurgery"));
    sim.frames(2);
    auto& ui = component<GeneralHospital_Module::UIController>("GeneralFrame/Drawer");
    size_t ads = sim.trace().find("ad", "").size();
    ui.SettingsClicked();
    EXPECT_EQ(sim.prefs().get_int("Setting"), 0);
    EXPECT_EQ(sim.trace().find("ad", "").size(), ads);
    ui.SettingsClicked();
    EXPECT_EQ(sim.prefs().get_int("Setting"), 1);
}

TEST_F(GeneralFrame, TheHomeButtonsClearTheStepStatics) {
    ASSERT_TRUE(sim.load("GeneralHeadSurgery"));
    sim.frames(2);
    HeadSurgeryGameManager::isCollide = true;
    HeadSurgeryGameManager::earPhoraCount = 1;
    component<GeneralHospital_Module::UIController>("GeneralFrame/Drawer").HomeOnGameplay();
    EXPECT_FALSE(HeadSurgeryGameManager::isCollide);
    EXPECT_EQ(HeadSurgeryGameManager::earPhoraCount, 0);
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "ModeSelection");
}

// ---- narration

TEST_F(GeneralFrame, TheNarrationTypesBothLinesThenFadesAwayOnDone) {
    ASSERT_TRUE(sim.load("GeneralHeadSurgery"));
    auto& n = component<GeneralHospital_Module::CharactersNarration>("Canvas/Narration");
    const std::string& line = n.characterDialogue;
    auto& typed = component<engine::Text>("Canvas/Narration/PatientBubble/Text");
    sim.run(1.5 + 0.1 * static_cast<double>(line.size() - 1) - 0.05);
    EXPECT_EQ(typed.text, line.substr(0, line.size() - 1));
    sim.run(0.1);
    EXPECT_EQ(typed.text, line);
    EXPECT_FALSE(active("Canvas/Narration/Trans"));
    sim.run(1.2 + 0.1 * static_cast<double>(n.nurseDialogue.size()) + 1.1);
    EXPECT_EQ(component<engine::Text>("Canvas/Narration/BottomBar/Text").text, n.nurseDialogue);
    EXPECT_TRUE(active("Canvas/Narration/Trans"));
    n.DoneClick();
    sim.run(0.95);
    EXPECT_TRUE(active("Canvas/Narration"));
    sim.run(0.1);
    EXPECT_FALSE(active("Canvas/Narration"));
}

// Each line is said aloud as its typing begins, the nurse in her own voice; leaving the scene hushes both.
TEST_F(GeneralFrame, TheNarrationSaysEachLineAsItsTypingBegins) {
    engine::testing::HeardLines heard;
    ASSERT_TRUE(sim.load("GeneralHeadSurgery"));
    auto& n = component<GeneralHospital_Module::CharactersNarration>("Canvas/Narration");
    sim.run(1.45);
    EXPECT_EQ(heard.of("prepare").size(), 2u);
    EXPECT_TRUE(heard.of("say").empty());
    sim.run(0.1);
    ASSERT_EQ(heard.of("say").size(), 1u);
    EXPECT_EQ(heard.of("say")[0].text, n.characterDialogue);
    EXPECT_EQ(heard.of("say")[0].voice, "");
    double nurse_starts = 1.5 + 0.1 * static_cast<double>(n.characterDialogue.size()) + 1;
    sim.run(nurse_starts - 1.55 - 0.05);
    EXPECT_EQ(heard.of("say").size(), 1u);
    sim.run(0.1);
    ASSERT_EQ(heard.of("say").size(), 2u);
    EXPECT_EQ(heard.of("say")[1].text, n.nurseDialogue);
    EXPECT_EQ(heard.of("say")[1].voice, "en+f3");
    EXPECT_TRUE(heard.of("hush").empty());
    ASSERT_TRUE(sim.load("SelectionScene_GenralHospital"));
    sim.frames(2);
    ASSERT_EQ(heard.of("hush").size(), 2u);
    EXPECT_EQ((std::set{heard.of("hush")[0].id, heard.of("hush")[1].id}),
              (std::set{heard.of("say")[0].id, heard.of("say")[1].id}));
}

TEST(GeneralNarration, ALetterBeyondTheBasicPlaneTakesTwoSteps) {
    auto steps = GeneralHospital_Module::CharactersNarration::typing_steps(
        "a\xF0\x9F\x98\x80"
        "b\xC3\xA9");
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "", "\xF0\x9F\x98\x80", "b", "\xC3\xA9"}));
    EXPECT_TRUE(GeneralHospital_Module::CharactersNarration::typing_steps("").empty());
}

}  // namespace
