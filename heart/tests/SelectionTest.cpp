/*
 * Checks how stored keys and a few static values shape the level and character selection screens,
 * and what happens between a tap there and the next scene. Keys are generally written before the
 * scene is opened, since the locks and the current entry are read from the screen as it started.
 * The tests then tap or call a handler, let simulated time pass and look at the scene, the stored
 * keys, the trace and the time scale. The character number, level number and returning flag
 * outlive a scene, so tests that depend on them set them first.
 */
#include <set>
#include <string>

#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/render/Pictures.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "frame/Fade.h"
#include "heart/Constans.h"
#include "heart/frame/CharacterSelManager.h"
#include "heart/frame/SelectionManager.h"
#include "heart/frame/SettingsButton.h"
#include "heart/tests/HeartTestSupport.h"
#include "kit/PlayITween.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

// Adds to the stored keys and clears none, so callers can build up a set over several calls and
// then open the screen with an empty list.
void set_keys(std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        engine::Prefs::current().set_int(k, 1);
}

class LevelSelection : public HeartTest {
  protected:
    void open(std::initializer_list<const char*> keys) {
        set_keys(keys);
        bootInto("GPSelectionScreen");
    }
    std::string level(int n) { return "Canvas/LevelScroll/LevelStrip/Level" + std::to_string(n); }
    // Compares the two signs of a lock, the badge at child index 1 and the button that cannot be
    // pressed. A mismatch fails the test without stopping it, and the badge is what the caller
    // gets.
    bool locked(int n) {
        bool badge = object(level(n)).transform().get_child(1)->game_object().active_self();
        EXPECT_EQ(badge, !component<engine::Button>(level(n)).interactable) << "level " << n;
        return badge;
    }
    SelectionManager& selection() { return component<SelectionManager>("SelectionManager"); }
};

TEST_F(LevelSelection, EachKeyOpensItsOwnLevelAndTheStripGoesToTheNewest) {
    open({"level_1_unlock", "level_4_unlock"});
    // Level 1 is open without a key, and level_1_unlock is the key that opens level 2.
    EXPECT_FALSE(locked(1));
    EXPECT_FALSE(locked(2));
    EXPECT_TRUE(locked(3)) << "a locked level between open ones stays locked";
    EXPECT_FALSE(locked(4));
    for (int n = 5; n <= 8; ++n)
        EXPECT_TRUE(locked(n));
    // The index counts from 0, so level 4 is index 3.
    EXPECT_EQ(selection().index, 3);
}

// A child who cannot read tells the levels apart by their pictures; the lock stays the button's second child.
TEST_F(LevelSelection, EachLevelShowsAPictureOfItsOwnBesideItsLock) {
    open({});
    std::set<std::string> pictures;
    for (int n = 1; n <= 8; ++n) {
        auto& button = object(level(n)).transform();
        EXPECT_EQ(button.get_child(1)->game_object().name(), "Lock") << "level " << n;
        auto* picture = button.find("Picture");
        ASSERT_NE(picture, nullptr) << "level " << n;
        // Pictures are compared by what the table gives for a sprite's path, so two different
        // paths that lead to the same picture still count as a repeat.
        auto shown = engine::render::PictureTable::current()->find(
            picture->game_object().get_component<engine::Image>()->sprite.path());
        ASSERT_TRUE(shown && !shown->empty()) << "level " << n << " shows no picture";
        EXPECT_TRUE(pictures.insert(*shown).second) << "level " << n << " shows the picture of another";
    }
}

TEST_F(LevelSelection, AFreshInstallOpensLevelOneOnly) {
    open({});
    for (int n = 2; n <= 8; ++n)
        EXPECT_TRUE(locked(n));
    EXPECT_EQ(selection().index, 0);
}

TEST_F(LevelSelection, TheNewestLevelIsScrolledToAndHighlighted) {
    open({"level_8_unlock"});
    // One key is enough to get here: the index follows the highest open level, not the number of
    // open ones.
    EXPECT_EQ(selection().index, 7);
    EXPECT_TRUE(component<engine::TweenPosition>("Canvas/LevelScroll/LevelStrip").enabled());
    EXPECT_FLOAT_EQ(object("Canvas/LevelScroll/LevelStrip").transform().local_position().x, -560);
    EXPECT_TRUE(component<PlayITween>(level(8)).enabled());
}

TEST_F(LevelSelection, ARandomCharacterIsNeverTheOneGiven) {
    open({});
    std::set<int> drawn;
    // Many draws are needed because the test expects every allowed number to turn up. If the four
    // were equally likely, a given one would be absent from 200 draws with a chance of 0.75 to the
    // power of 200, about 1e-25.
    for (int i = 0; i < 200; ++i)
        drawn.insert(selection().RandomSelection(3));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 4, 5}));
    drawn.clear();
    for (int i = 0; i < 200; ++i)
        drawn.insert(selection().RandomSelection(9));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5})) << "a number outside 1..5 removes nothing";
}

struct Start {
    int level;
    int character;
    const char* scene;
};

class LevelStart : public LevelSelection, public ::testing::WithParamInterface<Start> {};

TEST_P(LevelStart, ATappedLevelLoadsItsSceneAfterTheFadeTheLoadingPanelAndAnInterstitial) {
    const Start& s = GetParam();
    // The entry at n - 2 opens level n: index 0 is for level 2 and index 1 for level 3. Five
    // entries reach level 6, so a case for a higher level needs its key added here first.
    const char* keys[] = {"level_1_unlock", "level_3_unlock", "level_4_unlock", "level_5_unlock",
                          "level_6_unlock"};
    for (int n = 2; n <= s.level; ++n)
        set_keys({keys[n - 2]});
    open({});
    // Set after the boot, so the tap starts from known values. The flag starts as true so that
    // finding it false later proves that starting the level cleared it.
    Constans::CHAR_NO = s.character;
    Constans::OpenedNewSceane = true;
    ASSERT_TRUE(engine::testing::tap(sim, level(s.level)));
    EXPECT_EQ(Constans::GP_NO, s.level);
    // The wait is split to catch the loading panel while it is up; the scene itself is checked 4.5
    // seconds after the tap.
    sim.run(1);
    EXPECT_TRUE(active("Canvas/LoadingPanel"));
    sim.run(3.5);
    EXPECT_FALSE(Constans::OpenedNewSceane);
    auto events = sim.trace().find("analytics", "LevelProgression_Heart");
    ASSERT_EQ(events.size(), 1u);
    // The parameters are compared as compact JSON, a list of name and value pairs: level 3 must
    // give [["Started","Level3"]] and nothing more.
    EXPECT_EQ(events[0].data["params"].dump(), "[[\"Started\",\"Level" + std::to_string(s.level) + "\"]]");
    EXPECT_EQ(sim.scene(), s.scene);
}

// Levels 1 and 3 load a scene that depends on the character, so character 4 leads to Angina_Char4.
// Level 6 loads the transplant scene although character 2 is chosen.
INSTANTIATE_TEST_SUITE_P(HeartLevels, LevelStart,
                         ::testing::Values(Start{1, 1, "Angina_Char1"}, Start{3, 4, "Angina_Char4"},
                                           Start{6, 2, "5_HeartTransplant"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "_Character" +
                                    std::to_string(info.param.character);
                         });

// Levels 4 to 8 play in the transplant scene: should it fail to load, each must give the level selection
// back.
class MissingLevel : public LevelSelection, public ::testing::WithParamInterface<int> {};

TEST_P(MissingLevel, GivesTheLevelSelectionBackOnceItsSceneFailsToLoad) {
    const int n = GetParam();
    // Follows the same n - 2 rule as the level start test, with two more entries to reach level 8.
    const char* keys[] = {"level_1_unlock", "level_3_unlock", "level_4_unlock", "level_5_unlock",
                          "level_6_unlock", "level_7_unlock", "level_8_unlock"};
    for (int k = 2; k <= n; ++k)
        set_keys({keys[k - 2]});
    open({});
    // Replaces the scene's text after the selection is up and before the tap. The text is valid
    // JSON but describes no scene, so the failure comes from loading it.
    sim.assets().add_scene_text("5_HeartTransplant", R"({"cannot": "load"})");
    ASSERT_TRUE(engine::testing::tap(sim, level(n)));
    ASSERT_TRUE(sim.until([&] { return sim.trace().has("scene_load_failed", "5_HeartTransplant"); }, 6));
    // The screen gets one frame after the failure to take its cover away.
    sim.frames(1);
    EXPECT_FALSE(active("Canvas/LoadingPanel"));
    EXPECT_FALSE(frame::Fade::_Fade->imgOfFade->enabled());
    auto point = engine::testing::screen_point_of(object(level(n)));
    ASSERT_TRUE(point);
    // Checking the panel and the fade alone would miss anything else lying over the button, so the
    // front hit at the level's own screen point must belong to that button.
    auto hits = engine::EventSystem::raycast_all(*point);
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().game_object->transform().is_child_of(&object(level(n)).transform()))
        << "the level is covered by " << hits.front().game_object->transform().path();
}

// The end of the range is excluded, so this runs levels 4 to 8.
INSTANTIATE_TEST_SUITE_P(TransplantLevels, MissingLevel, ::testing::Range(4, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class Characters : public HeartTest {
  protected:
    // The returning flag must be in place before the scene loads, because the screen acts on it
    // from its start: with true it shows the fade and moves on without a tap.
    void open(std::initializer_list<const char*> keys, bool returning = false) {
        set_keys(keys);
        Constans::OpenedNewSceane = returning;
        boot();
        ASSERT_TRUE(sim.load("CharacterSelection_Heart"));
        sim.frames(1);
    }
    CharacterSelManager& screen() { return component<CharacterSelManager>("CharacterSelManager"); }
    // Characters count from 1 and the screen's lists from 0, so character 5 is at index 4. The
    // lock and the reward button must both show exactly when the character cannot be chosen.
    bool open_character(int n) {
        auto i = static_cast<size_t>(n - 1);
        bool open = screen().chars[i]->interactable;
        EXPECT_EQ(screen().locked[i]->active_self(), !open) << "character " << n;
        EXPECT_EQ(screen().rewarded_buttons[i]->active_self(), !open) << "character " << n;
        return open;
    }
};

TEST_F(Characters, EachKeyOpensItsCharacterAndTheNewestIsCurrent) {
    open({"char_unlock_1", "char_unlock_3", "char_unlock_6"});
    EXPECT_TRUE(open_character(1));
    EXPECT_FALSE(open_character(2));
    EXPECT_TRUE(open_character(3));
    EXPECT_FALSE(open_character(4));
    EXPECT_FALSE(open_character(5));
    // The stored key for 6 does not make it current; the highest open one of the five checked
    // above does.
    EXPECT_EQ(screen().CurrentCharacteNumber, 3);
}

TEST_F(Characters, ComingBackFromALevelPicksTheNewestCharacterByItself) {
    open({"char_unlock_1", "char_unlock_2", "char_unlock_3", "char_unlock_4"}, true);
    EXPECT_TRUE(active("Canvas/FadeImage"));
    // The two short runs bracket the automatic pick: at 0.9 seconds the old number still stands,
    // and by 1.1 seconds the newest character has replaced it.
    sim.run(0.9);
    EXPECT_EQ(Constans::CHAR_NO, 1);
    sim.run(0.2);
    EXPECT_EQ(Constans::CHAR_NO, 4);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "GPSelectionScreen"; }, 1.2));
}

TEST_F(Characters, ComingBackWhenTheLevelSelectionCannotLoadLiftsTheCover) {
    open({"char_unlock_1"}, true);
    sim.assets().add_scene_text("GPSelectionScreen", R"({"cannot": "load"})");
    ASSERT_TRUE(active("Canvas/FadeImage"));
    ASSERT_TRUE(sim.until([&] { return sim.trace().has("scene_load_failed", "GPSelectionScreen"); }, 3));
    sim.frames(1);
    EXPECT_FALSE(active("Canvas/FadeImage"));
    // A tap that lands on a character shows that the screen can be used again, which the hidden
    // fade image alone would not.
    EXPECT_TRUE(engine::testing::tap(sim, "Canvas/CharacterScroll/CharacterStrip/Character1"));
}

TEST_F(Characters, AChosenCharacterLeadsToALevelSelectionThatTheFadeClearsAgain) {
    open({"char_unlock_1", "char_unlock_2"});
    sim.run(2.1);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/CharacterScroll/CharacterStrip/Character2"));
    EXPECT_EQ(Constans::CHAR_NO, 2);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "GPSelectionScreen"; }, 1.2));
    sim.run(1);
    EXPECT_FALSE(frame::Fade::_Fade->imgOfFade->enabled()) << "the level selection must not stay dark";
    EXPECT_TRUE(engine::testing::tap(sim, "Canvas/LevelScroll/LevelStrip/Level1"));
    EXPECT_EQ(Constans::GP_NO, 1);
}

TEST_F(Characters, TheUnlockButtonOpensItsCharacterForGood) {
    open({"char_unlock_1"});
    sim.run(2.1);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/CharacterScroll/CharacterStrip/Character2/Unlock"));
    // The key is still unset 0.4 seconds after the tap and set by 0.6, so the unlock is stored
    // after a delay and not by the tap itself.
    sim.run(0.4);
    EXPECT_EQ(engine::Prefs::current().get_int("char_unlock_2"), 0);
    sim.run(0.2);
    EXPECT_EQ(engine::Prefs::current().get_int("char_unlock_2"), 1);
    EXPECT_TRUE(open_character(2));
    EXPECT_EQ(screen().CurrentCharacteNumber, 1)
        << "the current character stays until the screen starts again";
}

class Settings : public LevelSelection {
  protected:
    const std::string kSettings = "Canvas/HeartSettings";
    SettingsButton& settings() { return component<SettingsButton>(kSettings); }
};

TEST_F(Settings, TheMusicButtonSwitchesTheHeartMusicAndItsKey) {
    engine::Prefs::current().set_int("keysound", 0);
    bootInto("GPSelectionScreen");
    // Set again and followed by a second load, so the button starts from 0 whatever the boot did
    // with the key.
    engine::Prefs::current().set_int("keysound", 0);
    ASSERT_TRUE(sim.load("GPSelectionScreen"));
    sim.run(0.1);
    auto& image = component<engine::Image>(kSettings + "/GearSpot/Music");
    EXPECT_EQ(image.sprite.name(), "MusicOff");
    // Sounds are counted as a difference, since the music may have been played before this point.
    int before = plays("HeartMusic");
    settings().MusicBtnClick();
    EXPECT_EQ(image.sprite.name(), "MusicOn");
    EXPECT_EQ(engine::Prefs::current().get_int("keysound"), 1);
    EXPECT_EQ(plays("HeartMusic"), before + 1);
    settings().MusicBtnClick();
    EXPECT_EQ(engine::Prefs::current().get_int("keysound"), 0);
    EXPECT_FALSE(SoundController::_sc->_bgMusic->is_playing());
}

TEST_F(Settings, TheGearIgnoresASecondTapWithinHalfASecond) {
    open({});
    const std::string gear = kSettings + "/GearSpot/Gear";
    ASSERT_TRUE(engine::testing::tap(sim, gear));
    EXPECT_TRUE(settings().settingClick);
    // This tap also lands on the gear, but the panel must stay open; only the tap after the half
    // second closes it.
    ASSERT_TRUE(engine::testing::tap(sim, gear));
    EXPECT_TRUE(settings().settingClick);
    sim.run(0.5);
    ASSERT_TRUE(engine::testing::tap(sim, gear));
    EXPECT_FALSE(settings().settingClick);
}

TEST_F(Settings, TheMainMenuButtonOfThePauseOverlayUnfreezesTheGameFirst) {
    open({});
    ASSERT_TRUE(engine::testing::tap(sim, kSettings + "/Pause"));
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 0);
    ASSERT_TRUE(engine::testing::tap(sim, kSettings + "/ResumeOverlay/MainMenu"));
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "MainMenu");
    // The time scale is global and survives a scene change, so leaving it at 0 would freeze the
    // next scene as well.
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 1) << "the menu's timed steps must run";
}

TEST_F(Settings, PauseThenHomeLeavesAtFullSpeed) {
    open({});
    ASSERT_TRUE(engine::testing::tap(sim, kSettings + "/Pause"));
    settings().ResumeClicked();
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 1);
    EXPECT_FALSE(active(kSettings + "/ResumeOverlay"));
    // Paused a second time so that home is pressed while the game stands still. The scale is read
    // straight after the call, before any frame has run, so the handler itself must have restored
    // it.
    settings().PauseClicked();
    settings().HomeButtonClick("CharacterSelection_Heart");
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 1);
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "CharacterSelection_Heart");
}

}  // namespace
