/*
 * Loads the level selection with chosen unlock keys and checks which levels are open, how the
 * pages move and what choosing a level sets off. Locks are read from the level buttons themselves,
 * and timed steps run the simulation to just before and just after an expected change. The chosen
 * level, its index and the next-button mark are static, so they are read without going through a
 * scene object.
 */
#include <set>
#include <string>
#include <vector>

#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/NewSelectionManager.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "dentist/tests/DentistTestSupport.h"
#include "engine/ui/Button.h"

namespace {

using namespace dentist;

using dentisttest::DentistScene;

class DentistSelection : public DentistScene {
  protected:
    std::string level(int n) { return "Canvas/Pages/Level" + std::to_string(n); }
    // Reads the lock from the badge, the level's second child, and also expects the button to be
    // interactable exactly when the badge is off, so each lock check covers both signs.
    bool locked(int n) {
        bool badge = object(level(n)).transform().get_child(1)->game_object().active_self();
        EXPECT_EQ(badge, !component<engine::Button>(level(n)).interactable) << "level " << n;
        return badge;
    }
    std::set<int> openLevels() {
        std::set<int> open;
        for (int n = 1; n <= 8; ++n)
            if (!locked(n)) open.insert(n);
        return open;
    }
    NewSelectionManager& selection() { return component<NewSelectionManager>("SelectionManager"); }
    float pageX() { return object("Canvas/Pages").transform().local_position().x; }
};

// The keys set to 1 before the scene loads, and the exact set of levels that must then be open.
struct LockCase {
    const char* name;
    std::vector<const char*> keys;
    std::set<int> open;
};

class DentistLocks : public DentistSelection, public ::testing::WithParamInterface<LockCase> {};

TEST_P(DentistLocks, EachLevelKeyOpensItsOwnLevel) {
    for (const char* k : GetParam().keys)
        sim.prefs().set_int(k, 1);
    open("SelectionScreen_Dentist");
    EXPECT_EQ(openLevels(), GetParam().open);
}

// Key digits and level numbers differ at the start: level_1 opens level 2 and level_2 opens
// nothing, while from level_3 on the digit is the level's own. Level 1 needs no key.
INSTANTIATE_TEST_SUITE_P(
    Keys, DentistLocks,
    ::testing::Values(LockCase{"FreshInstall", {}, {1}},
                      LockCase{"LevelTwoOpensByTheKeyWithTheDigitOne", {"level_1_unlock_Dentist"}, {1, 2}},
                      LockCase{"NoKeyNamesTheDigitTwo", {"level_2_unlock_Dentist"}, {1}},
                      LockCase{
                          "AGapStaysLocked", {"level_1_unlock_Dentist", "level_5_unlock_Dentist"}, {1, 2, 5}},
                      LockCase{"HeartKeysOpenNothingHere", {"level_1_unlock", "level_3_unlock"}, {1}},
                      LockCase{"AllOpen",
                               {"level_1_unlock_Dentist", "level_3_unlock_Dentist", "level_4_unlock_Dentist",
                                "level_5_unlock_Dentist", "level_6_unlock_Dentist", "level_7_unlock_Dentist",
                                "level_8_unlock_Dentist"},
                               {1, 2, 3, 4, 5, 6, 7, 8}}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(DentistSelection, AFreshInstallOpensLevelOneOnly) {
    open("SelectionScreen_Dentist", {});
    EXPECT_EQ(openLevels(), (std::set<int>{1}));
    // A locked button does nothing.
    tap(level(2));
    // Five seconds outlast the check-up's load of about four, so a tap wrongly accepted would show
    // as a changed scene.
    sim.run(5);
    EXPECT_FALSE(selection().characterSelected);
    EXPECT_EQ(sim.scene(), "SelectionScreen_Dentist");
}

TEST_F(DentistSelection, PagesStopAtBothEndsAndOneMoveAtATime) {
    open("SelectionScreen_Dentist", {});
    tap("Canvas/BackArrow");
    sim.run(1.1);
    EXPECT_FLOAT_EQ(pageX(), 0) << "no page before the first";
    tap("Canvas/ForwardArrow");
    tap("Canvas/ForwardArrow");
    sim.run(1.1);
    EXPECT_FLOAT_EQ(pageX(), -800) << "a second tap during a move is refused";
    // From -800 the first two taps reach -1600 and -2400, 800 a page; the third must leave the
    // position alone.
    for (int i = 0; i < 3; ++i) {
        tap("Canvas/ForwardArrow");
        sim.run(1.1);
    }
    EXPECT_FLOAT_EQ(pageX(), -2400) << "no page after the fourth";
    tap("Canvas/BackArrow");
    sim.run(1.1);
    EXPECT_FLOAT_EQ(pageX(), -1600);
}

TEST_F(DentistSelection, ATeethLevelCarriesItsNumberAndIndexAndLoadsAfterTheInterstitial) {
    open("SelectionScreen_Dentist", {"level_1_unlock_Dentist", "level_3_unlock_Dentist"});
    // Set beforehand so that the check below proves the choice cleared it.
    NewSelectionManager::FromNextButton_Dentist = true;
    tap("Canvas/ForwardArrow");
    sim.run(1.2);
    tap(level(3));
    EXPECT_EQ(Constants_Dentist::GP_NO, 3);
    // The index counts from level 2, so level 3 gives 3 - 2 = 1.
    EXPECT_EQ(GameplayMainManager::currentLevelIndex, 1);
    EXPECT_FALSE(NewSelectionManager::FromNextButton_Dentist) << "a choice always shows the interstitial";
    EXPECT_TRUE(active("Canvas/LoadingPanel"));
    // Paging stops once a level is chosen.
    float x = pageX();
    tap("Canvas/BackArrow");
    // The start event is still absent after this wait and must be logged within the next 0.7 s,
    // about 3.2 s after the back tap.
    sim.run(2.5);
    EXPECT_FLOAT_EQ(pageX(), x);
    EXPECT_TRUE(levelEvents("Started").empty());
    sim.run(0.7);
    EXPECT_EQ(levelEvents("Started"), std::vector<std::string>{"Level3"});
}

TEST_F(DentistSelection, TheCheckupLevelLoadsFourSecondsAfterTheTapWithNoStartEvent) {
    open("SelectionScreen_Dentist", {});
    tap(level(1));
    EXPECT_EQ(Constants_Dentist::GP_NO, 1);
    // Brackets the load: the selection still shows at 3.8 s, and the check-up scene must arrive
    // within one more second.
    sim.run(3.8);
    EXPECT_EQ(sim.scene(), "SelectionScreen_Dentist");
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "GameplayCommon_Dentist"; }, 1));
    EXPECT_TRUE(levelEvents("Started").empty());
}

}  // namespace
