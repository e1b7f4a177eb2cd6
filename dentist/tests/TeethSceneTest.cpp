#include <string>
#include <vector>

#include "dentist/frame/Constants_Dentist.h"
#include "dentist/teeth/Braces.h"
#include "dentist/teeth/Brush.h"
#include "dentist/teeth/Drill.h"
#include "dentist/teeth/FiveTeeth.h"
#include "dentist/teeth/FreeTools.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "dentist/teeth/GumPopup.h"
#include "dentist/teeth/Microscope.h"
#include "dentist/teeth/SprayAndBrownDirt.h"
#include "dentist/teeth/SyringeAndPuzzle.h"
#include "dentist/teeth/Tweezers.h"
#include "dentist/tests/DentistTestSupport.h"
#include "engine/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenScale.h"

namespace {

using namespace dentist;

using dentisttest::DentistScene;

class TeethScene : public DentistScene {
  protected:
    void openLevel(int level) {
        Constants_Dentist::GP_NO = level;
        GameplayMainManager::currentLevelIndex = level - 2;
        open("GameplayMain_Dentist");
    }
    GameplayMainManager& manager() { return component<GameplayMainManager>("GameplayMainManager"); }
    engine::Vector3 at(const std::string& path) { return object(path).transform().position(); }

    // The finger, frame by frame: down on an object, moves to screen points, up.
    engine::Vector2 screen(const std::string& path) {
        return *engine::testing::screen_point_of(object(path));
    }
    void press(const std::string& path) {
        finger = screen(path);
        input().script_pointer_down(finger);
        sim.frames(1);
    }
    void move(engine::Vector2 to, int frames = 10) {
        engine::Vector2 from = finger;
        for (int i = 1; i <= frames; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
            input().script_pointer_move(finger);
            sim.frames(1);
        }
    }
    void lift() {
        input().script_pointer_up();
        sim.frames(1);
    }
    engine::InputSystem& input() { return engine::InputSystem::ensure(sim.engine()); }
    engine::Vector2 finger;

    void toSlot6() {
        openLevel(4);
        manager().NextTool();
        sim.frames(2);
        ASSERT_EQ(manager().currentSelectedTool, 6);
    }
};

TEST_F(TeethScene, ASlotToolWaitsForItsTurn) {
    openLevel(7);
    ASSERT_EQ(manager().currentSelectedTool, 11);
    EXPECT_TRUE(component<engine::TweenScale>("Canvas/Bar3/BracesCreamTool").enabled())
        << "the current slot pulses";
    engine::Vector3 home = at("Canvas/Bar3/BracesTool");
    drag("Canvas/Bar3/BracesTool", "Canvas/Mouth/Work/BracesSet/BracesPoint2");
    sim.run(0.5);
    EXPECT_EQ(at("Canvas/Bar3/BracesTool"), home);
    EXPECT_EQ(component<BracesTool>("Canvas/Bar3/BracesTool").count, 0);
}

TEST_F(TeethScene, AFreeToolWaitsWhileAToolHoldsTheScene) {
    openLevel(7);
    const std::string tube = "Canvas/FreeTools/Tube";
    engine::Vector3 home = at(tube);
    auto& tool = component<WaterMouthTool>(tube);
    manager().toolSelected = true;
    drag(tube, "Canvas/Mouth/Work/WaterTarget");
    sim.run(0.5);
    EXPECT_EQ(at(tube), home);
    EXPECT_FALSE(tool.used);
    manager().toolSelected = false;
    drag(tube, "Canvas/Mouth/Work/WaterTarget");
    EXPECT_TRUE(tool.used);
    EXPECT_TRUE(manager().toolSelected) << "the tube holds the scene while it sucks";
}

// The water sucked away comes back 10 to 14 s after the tube is home, over 15 s; then the tube pulses again.
TEST_F(TeethScene, TheMouthWaterGrowsBackAndTheTubeIsArmedAgain) {
    openLevel(7);
    const std::string tube = "Canvas/FreeTools/Tube";
    auto& tool = component<WaterMouthTool>(tube);
    drag(tube, "Canvas/Mouth/Work/WaterTarget");
    ASSERT_TRUE(sim.until([&] { return !manager().toolSelected; }, 15));
    EXPECT_TRUE(tool.canMove);
    EXPECT_TRUE(tool.used);
    EXPECT_LT(object("Canvas/Mouth/MouthWater").transform().local_scale().x, 0.01f);
    float back = sim.time();
    ASSERT_TRUE(sim.until([&] { return !tool.used; }, 31));
    EXPECT_GE(sim.time() - back, 25) << "10 to 14 s, then 15 s of growing";
    EXPECT_NEAR(object("Canvas/Mouth/MouthWater").transform().local_scale().x, 1, 1e-3);
}

struct BracesSlot {
    const char* name;
    int slot;
    const char* tool;
    const char* first;
    const char* second;
};

class BracesSlots : public TeethScene, public ::testing::WithParamInterface<BracesSlot> {};

// Both braces tools work two points: after the first the tool lies in its tray without its pulse, ready; a
// used point takes nothing more; the second point passes the turn, and the braces end the level once.
TEST_P(BracesSlots, TwoPointsThenTheTurnPasses) {
    const BracesSlot& b = GetParam();
    openLevel(7);
    if (b.slot == 12) manager().NextTool();
    sim.frames(2);
    ASSERT_EQ(manager().currentSelectedTool, b.slot);
    const std::string set = "Canvas/Mouth/Work/BracesSet/";
    auto& tool = component<BracesStepTool>(b.tool);
    engine::Vector3 home = at(b.tool);

    drag(b.tool, set + b.first);
    ASSERT_TRUE(sim.until([&] { return tool.canMove; }, 6));
    EXPECT_EQ(at(b.tool), home);
    EXPECT_EQ(tool.count, 1);
    EXPECT_FALSE(component<engine::TweenScale>(b.tool).enabled());
    EXPECT_FALSE(component<engine::Collider2D>(set + b.first).enabled());

    drag(b.tool, set + b.first);
    sim.run(1);
    EXPECT_EQ(tool.count, 1) << "a used point takes nothing more";
    EXPECT_EQ(manager().currentSelectedTool, b.slot);

    drag(b.tool, set + b.second);
    ASSERT_TRUE(sim.until([&] { return manager().currentSelectedTool != b.slot; }, 8));
    EXPECT_EQ(tool.count, 2);
    sim.run(2);
    EXPECT_EQ(levelEvents("Completed").size(), b.slot == 12 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Braces, BracesSlots,
    ::testing::Values(BracesSlot{"Cream", 11, "Canvas/Bar3/BracesCreamTool", "CreamPoint2", "CreamPoint1"},
                      BracesSlot{"Braces", 12, "Canvas/Bar3/BracesTool", "BracesPoint2", "BracesPoint1"}),
    [](const ::testing::TestParamInfo<BracesSlot>& info) { return std::string(info.param.name); });

// The braces end the level themselves and the turn reaches the end of the slice a frame later: one end.
TEST_F(TeethScene, ALevelEndsOnceWhenTheLastToolAlsoFinishesTheGame) {
    openLevel(7);
    manager().NextTool();
    manager().NextTool();
    manager().GameFinished();
    sim.frames(3);
    manager().ShowLevelCompletePopup();
    sim.run(1);
    EXPECT_TRUE(active("Canvas/LevelComplete/CompletePopup"));
    EXPECT_EQ(levelEvents("Completed"), std::vector<std::string>{"Level7"});
    EXPECT_EQ(sim.prefs().get_int("TotalCoins"), 100);
    EXPECT_EQ(sim.prefs().get_int("level_8_unlock_Dentist"), 1);
}

TEST_F(TeethScene, TheLastLevelOpensNothingButPays) {
    openLevel(8);
    manager().ShowLevelCompletePopup();
    sim.run(1);
    EXPECT_EQ(levelEvents("Completed"), std::vector<std::string>{"Level8"});
    EXPECT_EQ(sim.prefs().get_int("TotalCoins"), 100);
    for (int n = 2; n <= 8; ++n)
        EXPECT_FALSE(sim.prefs().has_key(*MyConstants_Dentist::unlock_key(n))) << n;
}

// A turn past the bar's end or a level index past the lists is logged and skipped; the scene plays on.
TEST_F(TeethScene, ATurnPastTheBarIsSkipped) {
    openLevel(7);
    manager().currentSelectedTool = 13;
    manager().NextTool();
    sim.frames(3);
    EXPECT_EQ(manager().currentSelectedTool, 14);
    EXPECT_FALSE(manager().ended());
    EXPECT_TRUE(sim.logged("no tool slot 14"));
    GameplayMainManager::currentLevelIndex = 40;
    manager().NextTool();
    sim.frames(3);
    EXPECT_FALSE(manager().ended());
}

TEST_F(TeethScene, ALevelIndexPastTheListsStartsNoSlice) {
    Constants_Dentist::GP_NO = 3;
    GameplayMainManager::currentLevelIndex = 99;
    open("GameplayMain_Dentist");
    EXPECT_EQ(manager().currentSelectedTool, 1);
    EXPECT_TRUE(active("Canvas/BarNew"));
    manager().NextTool();
    sim.frames(3);
    EXPECT_FALSE(manager().ended()) << "past the lists the turn does nothing";
}

// A germ tapped again while it squashes counts once, and the close-up passes the turn once: the tweezer's
// slot is not skipped.
TEST_F(TeethScene, AGermCountsOnceAndTheCloseUpPassesTheTurnOnce) {
    openLevel(6);
    drag("Canvas/Bar3/MicroscopeTool", "Canvas/Mouth/Work/MicroscopeSet/TongueTarget");
    sim.run(0.5);
    ASSERT_TRUE(active("Canvas/TongueScreen"));
    auto& closeUp = component<TongueScreenManager>("Canvas/TongueScreen");
    tap("Canvas/TongueScreen/Germ1");
    sim.run(0.1);
    tap("Canvas/TongueScreen/Germ1");
    sim.run(0.1);
    tap("Canvas/TongueScreen/Germ1");
    sim.run(2);
    EXPECT_EQ(closeUp.count, 1);
    for (const char* germ : {"Germ2", "Germ3", "Germ4"}) {
        tap(std::string("Canvas/TongueScreen/") + germ);
        sim.run(0.1);
        tap(std::string("Canvas/TongueScreen/") + germ);
    }
    sim.run(3);
    EXPECT_EQ(closeUp.count, 4);
    EXPECT_EQ(manager().currentSelectedTool, 10) << "the wood tweezer's turn";
    EXPECT_FALSE(active("Canvas/TongueScreen"));
}

// While the wood tweezer holds a splinter a let-go does not send it home; the tray shows the splinter by
// its name.
TEST_F(TeethScene, TheTweezerKeepsItsSplinterUntilTheTray) {
    openLevel(6);
    manager().NextTool();
    sim.frames(2);
    ASSERT_EQ(manager().currentSelectedTool, 10);
    drag("Canvas/Bar3/TweezerWoodTool", "Canvas/Mouth/Work/WoodSet/3");
    sim.run(0.5);
    const std::string held = "Canvas/Mouth/Work/TweezerWoodTool";
    ASSERT_TRUE(active(held)) << "it hangs where the finger left it";
    auto& tweezer = component<TweezerWoodTool>(held);
    EXPECT_TRUE(tweezer.haveAlreadyLeaf);
    EXPECT_TRUE(manager().toolSelected);
    drag(held, "Canvas/WoodTray");
    sim.run(1.5);
    EXPECT_EQ(tweezer.leafCount, 1);
    EXPECT_TRUE(active("Canvas/WoodTray/Item3"));
    EXPECT_FALSE(active("Canvas/WoodTray/Item1"));
    EXPECT_TRUE(active("Canvas/Bar3/TweezerWoodTool")) << "home for the next splinter";
}

// A piece goes only onto the place of its own name; the puzzle passes the turn after the eighth, not before.
TEST_F(TeethScene, ThePuzzleTakesEachPieceOnItsOwnPlace) {
    openLevel(5);
    manager().NextTool();
    sim.frames(2);
    ASSERT_EQ(manager().currentSelectedTool, 8);
    tap("Canvas/Bar2/TeethPuzzleTool");
    sim.run(0.5);
    ASSERT_TRUE(active("Canvas/TeethPuzzle"));
    const std::string pieces = "Canvas/TeethPuzzle/Popup/Pieces/",
                      places = "Canvas/TeethPuzzle/Popup/Places/";
    engine::Vector3 home = at(pieces + "P8");
    drag(pieces + "P8", places + "P1");
    sim.run(0.6);
    EXPECT_EQ(at(pieces + "P8"), home) << "another piece's place does not take it";
    EXPECT_TRUE(component<PuzzleSmall>(pieces + "P8").canMove);
    for (int i = 1; i <= 7; ++i) {
        drag(pieces + "P" + std::to_string(i), places + "P" + std::to_string(i));
        sim.run(0.9);
    }
    sim.run(4);
    EXPECT_EQ(component<PuzzleManager>("Canvas/TeethPuzzle").count, 7);
    EXPECT_EQ(manager().currentSelectedTool, 8) << "seven pieces keep the puzzle open";
    drag(pieces + "P8", places + "P8");
    ASSERT_TRUE(sim.until([&] { return !active("Canvas/TeethPuzzle"); }, 6));
    EXPECT_TRUE(manager().ended()) << "slot 8 ends level 5";
    EXPECT_TRUE(active("Canvas/Bar3"));
}

// Leaving a brown patch and coming back at once goes on with the same fading: the patch counts once.
TEST_F(TeethScene, ABrownPatchReenteredAtOnceCountsOnce) {
    toSlot6();
    const std::string tool = "Canvas/Bar2/BrownDirtRemoverTool", patch = "Canvas/Mouth/Work/BrownSet/Patch5";
    auto& scraper = component<BrownDirtRemoverTool>(tool);
    engine::Vector2 on = screen(patch);
    press(tool);
    move(on);
    sim.run(0.3);
    move(on + engine::Vector2{0, 120}, 2);
    move(on, 2);
    sim.run(3.5);
    lift();
    sim.run(0.5);
    EXPECT_EQ(scraper.proccessedDirtCount, 1);
    EXPECT_EQ(component<BrownDirtCollider>(patch).count, 30);
}

// The eighth patch sends the scraper home while the finger is still down; the finger's own let-go a moment
// later must not pass the turn a second time, past the end of the level.
TEST_F(TeethScene, TheEighthPatchEndsTheSlotOnceWhateverTheFingerDoes) {
    toSlot6();
    const std::string tool = "Canvas/Bar2/BrownDirtRemoverTool", patch = "Canvas/Mouth/Work/BrownSet/Patch5";
    auto& scraper = component<BrownDirtRemoverTool>(tool);
    scraper.proccessedDirtCount = 7;
    press(tool);
    move(screen(patch));
    ASSERT_TRUE(sim.until([&] { return scraper.proccessedDirtCount == 8; }, 4));
    lift();
    sim.run(3);
    EXPECT_EQ(manager().currentSelectedTool, 7);
    EXPECT_TRUE(manager().ended()) << "slot 6 ends level 4";
    EXPECT_EQ(levelEvents("Completed"), std::vector<std::string>{"Level4"});
}

// The scan opens the gum popup in the first teeth level only; in the next one the scanner goes at once and
// the popup stays shut.
TEST_F(TeethScene, TheScannerOpensTheGumPopupInTheFirstLevelOnly) {
    openLevel(2);
    engine::Vector3 home = at("Canvas/Bar1/FirstTool");
    drag("Canvas/Bar1/FirstTool", "Canvas/Mouth/ScanTarget");
    sim.run(1.5);
    EXPECT_TRUE(active("Canvas/ScanImage"));
    EXPECT_FALSE(active("Canvas/GumInjuryPopup"));
    ASSERT_TRUE(sim.until([&] { return active("Canvas/GumInjuryPopup"); }, 6));
    EXPECT_TRUE(active("Canvas/BottomToolInjury/GreenScraper"));
    EXPECT_FALSE(active("Canvas/ScanImage"));
    EXPECT_EQ(at("Canvas/Bar1/FirstTool"), home);

    openLevel(3);
    sim.run(1);
    EXPECT_FALSE(active("Canvas/Bar1/FirstTool"));
    EXPECT_FALSE(active("Canvas/GumInjuryPopup"));
    EXPECT_FALSE(active("Canvas/BottomToolInjury"));
    EXPECT_EQ(manager().currentSelectedTool, 3);
}

// The needle rests half a second after each stitch; the sixth closes the popup and frees the leaf tweezer.
TEST_F(TeethScene, TheNeedleRestsBetweenStitchesAndTheSixthClosesThePopup) {
    openLevel(2);
    manager().EnableGumInjuryPopup();
    sim.frames(2);
    const std::string needle = "Canvas/BottomToolInjury/Needle", points = "Canvas/GumInjuryPopup/Stitch";
    auto& sew = component<SewTool>(needle);
    object(needle).send_message("CanIntract");
    sim.run(0.5);
    press(needle);
    move(screen(points + "1"), 6);
    ASSERT_EQ(sew.stitchCount, 1);
    engine::Vector3 rest = at(needle);
    move(screen(points + "2"), 6);
    lift();
    EXPECT_EQ(at(needle), rest) << "the needle rests, and stays where it stitched";
    EXPECT_EQ(sew.stitchCount, 1);
    sim.run(0.6);
    drag(needle, points + "2");
    EXPECT_EQ(sew.stitchCount, 2);
    for (int i = 3; i <= 6; ++i) {
        sim.run(0.6);
        drag(needle, points + std::to_string(i));
    }
    EXPECT_EQ(sew.stitchCount, 6);
    EXPECT_TRUE(active("Canvas/GumInjuryPopup")) << "it closes after the needle has left";
    ASSERT_TRUE(sim.until([&] { return !active("Canvas/GumInjuryPopup"); }, 4));
    EXPECT_FALSE(active("Canvas/BottomToolInjury"));
    EXPECT_TRUE(component<TweezerLeafTool>("Canvas/Bar1/TweezerLeafTool").canMove);
}

// The black-dirt tool keeps the dirt through a let-go until its tray; the slot ends only when the five teeth
// are seated, and teeth let go elsewhere slide back.
TEST_F(TeethScene, TheBlackDirtStepEndsWithTheTeethSeated) {
    openLevel(2);
    manager().NextTool();
    sim.frames(2);
    ASSERT_EQ(manager().currentSelectedTool, 2);
    drag("Canvas/Bar1/PlasBlackDirtTool", "Canvas/Mouth/Work/BlackDirtSet/BlackDirt");
    sim.run(0.5);
    const std::string held = "Canvas/Mouth/Work/PlasBlackDirtTool";
    ASSERT_TRUE(active(held)) << "a let-go with the dirt keeps it in the hand";
    EXPECT_TRUE(manager().toolSelected);
    drag(held, "Canvas/BlackDirtTrayHolder/BlackDirtTray");
    EXPECT_TRUE(active("Canvas/BlackDirtTrayHolder/BlackDirtTray/Dirt"));
    ASSERT_TRUE(sim.until([&] { return active("Canvas/TeethTrayHolder/TeethTray"); }, 4));
    EXPECT_EQ(manager().currentSelectedTool, 2);
    const std::string teeth = "Canvas/TeethTrayHolder/TeethTray/5Teeth";
    engine::Vector3 home = at(teeth);
    drag(teeth, "Canvas/Mouth/Work/LeafSet/1");
    sim.run(0.5);
    EXPECT_EQ(at(teeth), home);
    drag(teeth, "Canvas/Mouth/Work/BlackDirtSet/Socket");
    ASSERT_TRUE(sim.until([&] { return manager().ended(); }, 3)) << "slot 2 ends level 2";
    EXPECT_EQ(levelEvents("Completed"), std::vector<std::string>{"Level2"});
}

// The bar shows the honey and two different vegetables, never the first shelf object, whatever the draw.
TEST_F(TeethScene, TheIngredientBarShowsTheHoneyAndTwoVegetables) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        openLevel(3);
        engine::Random::seed(seed);
        tap("Canvas/Bar1/TeethBrushTool");
        sim.run(0.1);
        const std::string shelf = "Canvas/ToothPastePanel/Content/Shelf/";
        auto& bar = object("Canvas/ToothPastePanel/Content/BarHolder/Bar").transform();
        std::vector<std::string> shown;
        for (int c = 0; c < bar.child_count(); ++c)
            shown.push_back(bar.get_child(c)->game_object().name());
        ASSERT_EQ(shown.size(), 3u) << "seed " << seed;
        EXPECT_EQ(shown[0], "HoneyBar") << "seed " << seed;
        EXPECT_NE(shown[1], shown[2]) << "seed " << seed;
        int open = 0;
        for (const char* veg : {"Tomato_Shelf", "Cucumber_shelf", "Carrot_Shelf"})
            open += component<engine::Collider2D>(shelf + veg).enabled() ? 1 : 0;
        EXPECT_EQ(open, 2) << "seed " << seed;
        EXPECT_TRUE(component<engine::Collider2D>(shelf + "Honey_Shelf/Honey_Stick").enabled());
    }
}

// A yellow layer clears at the 21st touch of the brush and counts its tooth once, however long the brushing
// goes on.
TEST_F(TeethScene, AYellowToothCountsOnce) {
    openLevel(3);
    auto& brush = component<TeethBrushTool>("Canvas/Bar1/TeethBrushTool");
    brush.SetToothpaste();
    const std::string stain = "Canvas/Mouth/Work/YellowSet/Stain4";
    auto& layer = component<TeethYellowness>(stain);
    engine::Vector2 on = screen(stain);
    press("Canvas/Bar1/TeethBrushTool");
    move(on);
    for (int pass = 1; pass < 20; ++pass) {
        move(on + engine::Vector2{0, 140}, 3);
        move(on, 3);
    }
    EXPECT_EQ(layer.collisionCount, 20);
    EXPECT_FALSE(layer.isFinished);
    for (int pass = 0; pass < 10; ++pass) {
        move(on + engine::Vector2{0, 140}, 3);
        move(on, 3);
    }
    lift();
    sim.run(3);
    EXPECT_FALSE(active(stain));
    EXPECT_EQ(brush.processedTeethCount, 1);
    EXPECT_EQ(manager().currentSelectedTool, 3);
}

// The drill drills one hole and opens that tooth's close-up only; the capsule waits for two dead germs and
// its filling passes the turn.
TEST_F(TeethScene, TheDrillOpensOneToothAndTheCapsuleWaitsForTwoGerms) {
    openLevel(3);
    manager().NextTool();
    sim.frames(2);
    ASSERT_EQ(manager().currentSelectedTool, 4);
    const std::string drill = "Canvas/Bar1/TeethHoleRemoveTool", holes = "Canvas/Mouth/Work/HoleSet/";
    auto& tool = component<TeethHoleRemoveTool>(drill);
    // Both drill looks reach the right hole on the way up from the bar.
    std::string error;
    ASSERT_TRUE(engine::testing::drag_to_point(sim, drill, {1.85f, 3.68f}, 0.3f, 0.4f, &error)) << error;
    ASSERT_TRUE(sim.until([&] { return active("Canvas/RightInnerView"); }, 5));
    EXPECT_FALSE(active("Canvas/LeftInnerView"));
    sim.run(1);
    EXPECT_FALSE(tool.canMove) << "one hole a level";
    engine::Vector3 home = at(drill);
    drag(drill, holes + "1");
    sim.run(0.5);
    EXPECT_EQ(at(drill), home);
    EXPECT_TRUE(component<engine::Collider2D>(holes + "1").enabled());

    const std::string view = "Canvas/RightInnerView/", point = view + "Popup/DropHolder/DropPoint";
    engine::Vector3 capsuleHome = at(view + "Tray/Capsule");
    drag(view + "Tray/Drop1", point);
    sim.run(4.2);
    drag(view + "Tray/Capsule", point);
    sim.run(0.5);
    EXPECT_EQ(at(view + "Tray/Capsule"), capsuleHome) << "one dead germ keeps the capsule locked";
    drag(view + "Tray/Drop2", point);
    sim.run(4.2);
    EXPECT_FALSE(active(view + "Popup/Germ2"));
    drag(view + "Tray/Capsule", point);
    ASSERT_TRUE(sim.until([&] { return manager().ended(); }, 12)) << "slot 4 ends level 3";
    EXPECT_EQ(levelEvents("Completed"), std::vector<std::string>{"Level3"});
    EXPECT_TRUE(active("Canvas/Mouth/GreenOxygen")) << "back on when the close-up leaves";
}

}  // namespace
