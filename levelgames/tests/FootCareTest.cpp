/*
 * Plays the foot-care game from whole scripted playthroughs down to single components. The
 * playthroughs read their results from the recorded trace: saved values, events and scenes. The
 * FootCare fixture opens the real scene at a chosen saved level, starts it and drags tools, and
 * Eraser builds on it with a patch whose pixels can be counted exactly. Saved values and static
 * flags are read while a scene loads, so the tests set them, and the random seed, before opening
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Text.h"
#include "frame/Gameplay_Selection.h"
#include "game/game_registry.h"
#include "kit/tests/GameTest.h"
#include "kit/tests/Playthrough.h"
#include "levelgames/GameManager_BodyParts.h"
#include "levelgames/footcare/GameManager_Hyper.h"
#include "levelgames/footcare/MoveMe.h"
#include "levelgames/footcare/Picking.h"
#include "levelgames/footcare/Scrubbing.h"
#include "levelgames/footcare/SmallComponents.h"

namespace {

using namespace levelgames;

using ToolName = Tool_Hyper::ToolName;

// Gives one entry for each write of the key, so a test can compare the whole history and not just
// the final value.
std::vector<int> ints_written(const app::ScenarioResult& r, const std::string& key) {
    std::vector<int> values;
    for (auto& v : kittest::values_written(r, key))
        values.push_back(v.get<int>());
    return values;
}

// Counts the completions reported by the level event; the comparison adds 1 for a matching
// parameter and 0 for another.
int completed(const app::ScenarioResult& r) {
    int n = 0;
    for (auto& [name, value] : kittest::event_params(r, "LevelProgression_HyperCasualFoot"))
        n += name == "Completed";
    return n;
}

// Every authored level from the hub's mode, one after another by Next, through drags on the real scene.
TEST(FootCarePlaythrough, TheTenLevelsChainByNextEachPayingAndRaisingTheSavedLevel) {
    app::ScenarioResult r = kittest::play_through("levelgames", "FootCare.json");
    ASSERT_TRUE(r.ok) << r.message;
    // The saved index counts from 0, so winning the first level writes 1 and winning the tenth
    // writes 10. An exact list also rules out a level saved twice or skipped.
    EXPECT_EQ(ints_written(r, "CurrentLevelIndex_Hyper"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ints_written(r, "TotalCoins"),
              (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(completed(r), 10);
    std::vector<std::string> scenes = kittest::scenes(r);
    // One load for each level: Next has to go straight to the following one without an extra
    // reload.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Gameplay_Hyper"), 10);
    EXPECT_EQ(kittest::last_scene(r), "ModeSelection");
    kittest::expect_no_errors(r);
}

TEST(FootCarePlaythrough, TheNotificationPatientPaysDoubleKeepsTheSavedLevelAndNextGoesToTheHub) {
    app::ScenarioResult r = kittest::play_through("levelgames", "FootCareNotification.json");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(ints_written(r, "CurrentLevelIndex_Hyper").empty()) << "the saved level stays";
    // A normal win pays 100, as the ten-level run shows, so a single write of 200 is the double
    // pay.
    EXPECT_EQ(ints_written(r, "TotalCoins"), std::vector<int>{200});
    EXPECT_EQ(kittest::last_scene(r), "ModeSelection");
    // The level is drawn at random, so the test cannot expect a fixed one; it reads the draw back
    // from the log lines in the trace.
    bool picked = false;
    for (auto& e : r.trace)
        if (e.kind == "log")
            for (int k = 3; k <= 7; ++k)
                picked |= e.data.dump().find("random : " + std::to_string(k)) != std::string::npos;
    EXPECT_TRUE(picked) << "one of the authored levels 3 to 7";
    kittest::expect_no_errors(r);
}

// Helpers that play the real scene. The ASSERT macros in them leave only the helper on failure, so
// a test goes on after a failed open or drag and may report further failures that follow from the
// first.
class FootCare : public kittest::GameTest {
  protected:
    // `level` counts from 0 and must be saved before the load, which is when the scene chooses its
    // foot or hand and its steps.
    void open(int level) {
        sim.prefs().set_int("CurrentLevelIndex_Hyper", level);
        ASSERT_TRUE(sim.load("Gameplay_Hyper"));
        sim.frames(2);
    }
    void start() {
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/PatientDetails/StartButton"));
        // Leaves time for the first tool to arrive and be allowed to work; a drag sent sooner
        // could find no tool.
        sim.run(2.5);
    }
    void drag_to(const std::string& tool, float x, float y, float duration = 0.4f) {
        std::string error;
        ASSERT_TRUE(engine::testing::drag_to_point(sim, tool, {x, y}, 0, duration, &error)) << error;
    }
    // Covers two patches with three strokes each, 0.3 units apart: x from -2.9 to -1.7 at y 1.9 to
    // 2.5, then x from -1.0 to 0.2 at y 2.3 to 2.9. The direction alternates, so each stroke
    // within a patch starts just above the end of the one before.
    void scrub_both_patches() {
        for (auto [x0, x1, y] : {std::tuple{-2.9f, -1.7f, 1.9f},
                                 {-1.7f, -2.9f, 2.2f},
                                 {-2.9f, -1.7f, 2.5f},
                                 {-1.0f, 0.2f, 2.3f},
                                 {0.2f, -1.0f, 2.6f},
                                 {-1.0f, 0.2f, 2.9f}}) {
            drag_to("Tools/Scrubber", x0, y);
            drag_to("Tools/Scrubber", x1, y);
        }
    }
    // Reads the static instance anew on each call, because opening a level replaces the manager; a
    // reference kept across open() would be stale.
    GameManager_Hyper& manager() { return *GameManager_Hyper::instance; }
    // find() gives null for a hidden object as well as for a missing one, so this tells whether
    // the object is active in the scene.
    bool shown(const std::string& path) { return sim.find(path) != nullptr; }
};

// Levels 4 and 5 are the two sides of the change from foot to hand. The notification case uses
// saved level 7, which would otherwise be a hand, to show that the flag overrides the saved level.
TEST_F(FootCare, TheSavedLevelPicksTheFootOrTheHandWithNoGap) {
    struct Case {
        int level;
        bool notification;
        const char* manager;
    };
    for (Case c :
         {Case{0, false, "FootManager"}, Case{4, false, "FootManager"}, Case{5, false, "HandManager"},
          Case{9, false, "HandManager"}, Case{7, true, "FootManager"}}) {
        GameManager_BodyParts::_fromnotification = c.notification;
        open(c.level);
        EXPECT_TRUE(shown(c.manager)) << "level " << c.level;
        // The two flags add up as 0 or 1 each, so a sum of 1 means exactly one manager is shown.
        EXPECT_EQ(shown("FootManager") + shown("HandManager"), 1) << "level " << c.level;
    }
    // The flag is static and outlives the scene, so it has to be cleared before the loads below
    // and for later tests.
    GameManager_BodyParts::_fromnotification = false;
    std::set<std::string> pastTheList;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the load, since the choice between foot and hand is made while the scene
        // opens. Index 10 is the first one past the ten authored levels, 0 to 9.
        engine::Random::seed(seed);
        open(10);
        ASSERT_EQ(shown("FootManager") + shown("HandManager"), 1) << "past the list one of the two plays";
        pastTheList.insert(shown("FootManager") ? "foot" : "hand");
    }
    // Both outcomes must turn up within the twelve seeds, otherwise the choice would not be
    // random.
    EXPECT_EQ(pastTheList.size(), 2u);
}

TEST_F(FootCare, ARandomLevelKeepsSoapBeforeWaterAndPlaysNoToolTwice) {
    std::set<size_t> lengths;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        open(10);
        // Opening past the authored list fills this with a generated level, so each seed gives
        // another sequence to inspect.
        const auto& steps = manager().currentLevel.gameplays;
        lengths.insert(steps.size());
        ASSERT_GE(steps.size(), 1u);
        ASSERT_LE(steps.size(), 4u);
        // A set drops duplicates, so equal sizes mean that no tool appears twice.
        EXPECT_EQ(std::set<ToolName>(steps.begin(), steps.end()).size(), steps.size()) << "seed " << seed;
        for (size_t i = 0; i < steps.size(); ++i) {
            // The pair is checked from both ends: soap needs water directly after it, and water
            // needs soap directly before it. Together they rule out a lone soap, a lone water and
            // a step between the two.
            if (steps[i] == ToolName::Soap) {
                EXPECT_TRUE(i + 1 < steps.size() && steps[i + 1] == ToolName::Water);
            }
            if (steps[i] == ToolName::Water) {
                EXPECT_TRUE(i > 0 && steps[i - 1] == ToolName::Soap);
            }
        }
    }
    // At least three different lengths must occur, which a generator with a fixed number of steps
    // would fail.
    EXPECT_GT(lengths.size(), 2u) << "one or two picks, with or without the washing pair";
}

// Shows that the generator does not merge requisites. The shipped tools are first stripped of
// theirs, so that the two set here are the only ones that can add a step.
TEST_F(FootCare, TwoPicksSharingARequisitePlayItTwice) {
    open(0);
    GameManager_Hyper& m = manager();
    for (auto& t : m.tools)
        t.preRequisite = t.postRequisite = ToolName::None;
    // With three tools left, picking 0 and 1 together asks for Water twice, while a pick that
    // includes tool 2 asks for it at most once. The seeds are tried until that pair comes up.
    m.tools.resize(3);
    m.tools[0].postRequisite = ToolName::Water;
    m.tools[1].postRequisite = ToolName::Water;
    bool twice = false;
    for (uint32_t seed = 1; seed <= 60 && !twice; ++seed) {
        engine::Random::seed(seed);
        m.GenerateRandomGameplay();
        twice = std::count(m.currentLevel.gameplays.begin(), m.currentLevel.gameplays.end(),
                           ToolName::Water) == 2;
    }
    EXPECT_TRUE(twice);
}

// Level 1 goes on with the same side of the foot, while level 7 turns it, which makes the next
// tool arrive 0.6 seconds later and changes which regions are shown.
TEST_F(FootCare, TheNextToolComesASecondAfterTheStepOrLaterWhenTheFootTurns) {
    struct Case {
        int level;
        const char* next;
        float arrives;
        bool back;
    };
    for (Case c : {Case{1, "Tools/Scrubber", 1.0f, false}, Case{7, "Tools/Trimmer", 1.6f, true}}) {
        open(c.level);
        start();
        EXPECT_TRUE(manager().toolCanWork);
        // Ends the step directly, without playing it, so that the timing below starts at a known
        // moment.
        MoveMe::CallNextTool();
        EXPECT_FALSE(manager().toolCanWork) << "no work between two tools";
        // The arrival is bracketed: still hidden 0.1 seconds before it, shown 0.05 seconds after.
        // For level 1 that means checks at 0.9 and 1.05 seconds, for level 7 at 1.5 and 1.65.
        sim.run(c.arrives - 0.1f);
        EXPECT_FALSE(shown(c.next)) << "level " << c.level;
        sim.run(0.15f);
        EXPECT_TRUE(shown(c.next)) << "level " << c.level;
        EXPECT_EQ(manager().frontFootCurrent, !c.back);
        EXPECT_EQ(shown("Regions/HairRegion"), c.back) << "only the shown side's marks";
        // Being shown is not yet being usable: the tool may work only after a further moment,
        // which this wait covers.
        sim.run(0.6f);
        EXPECT_TRUE(manager().toolCanWork);
    }
}

// Pausing sets the global time scale to 0, and it does not belong to a scene, so each way out of
// the pause panel has to put it back to 1.
TEST_F(FootCare, ARestartOrHomeFromPauseLeavesTheGameRunning) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (Case c : {Case{"RestartButton", "Gameplay_Hyper"}, Case{"HomeButton", "ModeSelection"}}) {
        open(0);
        start();
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/InGameUI/PauseButton"));
        EXPECT_FLOAT_EQ(engine::Time::time_scale(), 0);
        ASSERT_TRUE(engine::testing::tap(sim, std::string("Canvas/PausePanel/") + c.button));
        // A restart loads the scene of the same name, so the name tells nothing in that case; the
        // time scale below, and the replay after the loop, are what show that the restart worked.
        ASSERT_TRUE(sim.until([&] { return sim.scene() == c.scene; }, 3)) << c.button;
        sim.frames(3);
        EXPECT_FLOAT_EQ(engine::Time::time_scale(), 1) << c.button;
    }
    // A second round plays on after the restart: if time stood still, the first tool would not
    // arrive.
    open(0);
    start();
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/InGameUI/PauseButton"));
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/PausePanel/RestartButton"));
    sim.frames(3);
    start();
    EXPECT_TRUE(shown("Tools/Scrubber")) << "the restarted level brings its first tool";
    EXPECT_TRUE(manager().toolCanWork);
}

TEST_F(FootCare, AVideoAtTheLevelEndPaysAgainAndTheCounterGoesOn) {
    boot(false);
    open(0);
    start();
    // Level 0 is won by scrubbing alone, which brings up the end panel.
    scrub_both_patches();
    ASSERT_TRUE(sim.until([&] { return shown("Canvas/CompletePanel/After/VideoButton"); }, 6));
    // Lets the coin counter finish counting up, so that its text can be compared with the saved
    // total.
    sim.run(2);
    EXPECT_EQ(sim.prefs().get_int("TotalCoins"), 100);
    EXPECT_EQ(component<engine::Text>("Canvas/CompletePanel/Coins/Count").text, "100");
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/CompletePanel/After/VideoButton"));
    // Long enough for the video to end, the reward to be paid and the counter to run on from 100
    // to 200.
    sim.run(40);
    EXPECT_EQ(sim.prefs().get_int("TotalCoins"), 200);
    EXPECT_EQ(component<engine::Text>("Canvas/CompletePanel/Coins/Count").text, "200");
}

// A half pull and then a full one: the head's tween has to play again for the piece to come out.
TEST_F(FootCare, TwoHalfPullsOrOneLongPullTakeThePieceOut) {
    // Index 5 is the first hand level, and it begins with the glass tool and two shards.
    open(5);
    start();
    auto& picker = component<Picker>("Tools/Glass");
    std::string error;
    ASSERT_TRUE(engine::testing::drag(sim, "Tools/Glass",
                                      "Regions/GlassRegion/Shard1Spots/Shard1Holder/Shard1", 0, 0.4f, &error))
        << error;
    ASSERT_TRUE(picker.Collition_Stayed);
    // Read after the grip, because the tool and its pull point have moved to the shard.
    engine::Vector3 pull = sim.find("Tools/Glass/PullPoint")->transform().position();
    // This is 10 units over 720 pixels, so the 20 pixel pull below is about 0.28 units.
    float px = 1 / 72.0f;  // world units per screen pixel at the reference size
    drag_to("Tools/Glass/PullPoint", pull.x + 20 * px, pull.y);
    sim.run(0.5);
    EXPECT_TRUE(picker.Collition_Stayed) << "a half pull keeps the piece";
    EXPECT_TRUE(picker.halfpick);
    // The target lies 0.3 units, or 21.6 pixels, above the first one: again a short pull, which
    // counts because halfpick remembers the earlier one.
    drag_to("Tools/Glass/PullPoint", pull.x + 20 * px, pull.y + 0.3f);
    sim.run(0.5);
    EXPECT_FALSE(picker.Collition_Stayed) << "the second half pull takes it out";
    // The count runs down from two shards, so 1 means one is still in the hand.
    EXPECT_EQ(picker.TotalObjectCount, 1);

    ASSERT_TRUE(engine::testing::drag(sim, "Tools/Glass",
                                      "Regions/GlassRegion/Shard2Spots/Shard2Holder/Shard2", 0, 0.4f, &error))
        << error;
    ASSERT_TRUE(picker.Collition_Stayed);
    pull = sim.find("Tools/Glass/PullPoint")->transform().position();
    // Three units are 216 pixels, far past a half pull, so the shard comes out without halfpick
    // being needed.
    drag_to("Tools/Glass/PullPoint", pull.x + 3, pull.y, 0.05f);
    sim.run(0.5);
    EXPECT_FALSE(picker.Collition_Stayed) << "a long pull takes it out at once";
    EXPECT_EQ(picker.TotalObjectCount, 0);
}

// A patch of 20 × 20 pixels whose left column is transparent from the start, erased by a tool the test
// moves while the pointer is held.
class Eraser : public FootCare {
  protected:
    // The patch is one unit wide around (5, 3), so it spans x 4.5 to 5.5 and y 2.5 to 3.5, and a
    // pixel is 0.05 units. Its clear column holds 20 of the 400 pixels, which leaves 380 to erase.
    void SetUp() override {
        open(0);
        start();
        auto tex = engine::Texture2D::create(20, 20);
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                tex->set_pixel(x, y, x == 0 ? engine::Color{0, 0, 0, 0} : engine::Color{1, 0, 0, 1});
        auto& go = sim.engine().create_object("Patch");
        go.transform().set_position({5, 3, 0});
        auto& r = go.add_component<engine::SpriteRenderer>();
        r.sprite = engine::Sprite::create(tex, {0, 0, 20, 20}, {0.5f, 0.5f}, 20);
        go.add_component<engine::BoxCollider2D>().set_size({1, 1});
        go.add_component<TagAssigner>().tags = TagAssigner::Tags::Scrubber;
        patch = &go.add_component<DrawLines>();
        // In pixels: a disc of radius 3 reaches 0.15 units from the tool's tip.
        patch->erSize = 3;
        patch->mytag = ErasableLayer::Mytags::Tag_7;  // the scene's own patches share no tag with it
        patch->Tool = engine::Ref<engine::GameObject>(sim.find("Tools/Scrubber"));
        // Equal to the clear column, so the patch can complete only when all the opaque pixels are
        // gone.
        patch->MargineThatCanLeft = 20;
        // The patch is fully set up before its first frame, in which the new components start.
        sim.frames(1);
        tool = &sim.find("Tools/Scrubber")->transform();
        input = &engine::InputSystem::ensure(sim.engine());
    }
    // The finger rests off the patch, and the tool does not follow it: the test puts the tool's tip.
    void press() {
        manager().ToolCanMove = false;
        input->script_pointer_down({1200, 40});
    }
    // Puts the tool back at the point before each frame, so that nothing else can move it away for
    // longer than one frame.
    void hold_at(float x, float y, int frames) {
        for (int i = 0; i < frames; ++i) {
            tool->set_position({x, y, 0});
            sim.frames(1);
        }
    }
    // The extra frames let the release be seen before a next press, so strokes stay separate.
    void release() {
        input->script_pointer_up();
        sim.frames(2);
    }
    DrawLines* patch = nullptr;
    engine::Transform* tool = nullptr;
    engine::InputSystem* input = nullptr;
};

TEST_F(Eraser, ATapErasesOneDiscAndHoldingStillNothingMore) {
    auto* machine = sim.find("Tools/Scrubber")->get_component<NailScrubbingMachine>();
    // One finished patch would otherwise count toward the tool's total and could end the step in
    // the middle of the test.
    machine->TotalCount = 99;
    press();
    hold_at(5, 3, 1);
    // The 29 comes from counting rows of the disc: 7 pixels in the middle row, 5 in each of the
    // next two on both sides, and 1 at either end, so 7 + 10 + 10 + 2.
    int disc = patch->ColoredPixle;
    EXPECT_GE(disc, 25);  // a disc of radius 3 holds 29 pixels, fewer where the box is clipped
    EXPECT_LE(disc, 29);
    hold_at(5, 3, 10);
    // Ten more frames on the same spot find only pixels that are already clear, and a cleared
    // pixel is not counted again.
    EXPECT_EQ(patch->ColoredPixle, disc);
    release();
    // The total is the full 20 by 20 and includes the clear column, which is why the margin has to
    // cover it.
    EXPECT_EQ(patch->totalPixelCount, 400);
}

TEST_F(Eraser, TheTransparentColumnIsNeverCountedSoOnlyAMarginOfItCompletes) {
    auto* machine = sim.find("Tools/Scrubber")->get_component<NailScrubbingMachine>();
    machine->TotalCount = 99;
    // Seven strokes, from 2.55 to 3.45. They lie 0.15 units or 3 pixels apart, less than the 6
    // pixel width of a disc, so neighbouring strokes overlap and leave no row between them.
    for (float y = 2.55f; y <= 3.5f; y += 0.15f) {
        press();
        hold_at(4.5f, y, 2);
        // The tool jumps from the left edge to the right edge, so the patch itself has to erase
        // the pixels between the two points; the count of 380 fails if it clears only the ends.
        hold_at(5.5f, y, 20);
        release();
    }
    EXPECT_EQ(patch->ColoredPixle, 380) << "every opaque pixel, none of the 20 clear ones";
    EXPECT_TRUE(patch->IsDone) << "a margin of 20 covers the clear column";
    EXPECT_EQ(machine->CurrentCount, 1);
}

TEST(FootCarePlacement, NoSpotServesTwiceAndAMovedTemplateEndsOnTheLastSpot) {
    game::register_all();
    engine::testing::Sim sim{game::sim_options()};
    // Copies asks for five copies of a hidden piece but has two spots. Mover has
    // AssigneOrIntantiate set to 1, so it moves its template instead of copying it, and has as
    // many placements as spots.
    ASSERT_TRUE(sim.load_json(R"({"objects": [
      {"name": "Piece", "active": false},
      {"name": "Copies", "components": [{"type": "AssigneMeRandomPostions", "Pref_Object": {"ref": "Piece"},
        "NumberOfObjectsRequired": 5, "AvaliablePostions": [{"ref": "A"}, {"ref": "B"}]}]},
      {"name": "Moved", "transform": {"position": [9, 9, 0]}},
      {"name": "Mover", "components": [{"type": "AssigneMeRandomPostions", "Pref_Object": {"ref": "Moved"},
        "AssigneOrIntantiate": 1, "AssigneScale": false, "NumberOfObjectsRequired": 2,
        "AvaliablePostions": [{"ref": "C"}, {"ref": "D"}]}]},
      {"name": "A", "transform": {"position": [1, 0, 0]}}, {"name": "B", "transform": {"position": [2, 0, 0]}},
      {"name": "C", "transform": {"position": [0, 3, 0]}}, {"name": "D", "transform": {"position": [0, 4, 0]}}
    ]})"));
    sim.frames(1);
    auto& copies = sim.find("Copies")->transform();
    ASSERT_EQ(copies.child_count(), 2) << "five asked, two spots";
    std::set<float> xs{copies.get_child(0)->position().x, copies.get_child(1)->position().x};
    // The order of the spots is random, so the positions are compared as a set; two copies on one
    // spot would leave a single element.
    EXPECT_EQ(xs, (std::set<float>{1, 2}));
    float y = sim.find("Moved")->transform().position().y;
    // Both placements move the same object, so it ends on whichever spot was drawn last, and not
    // at its own (9, 9).
    EXPECT_TRUE(y == 3 || y == 4);
    // Each placement takes its spot out of the list, which is how a spot is kept from serving
    // twice.
    EXPECT_TRUE(sim.find("Mover")->get_component<AssigneMeRandomPostions>()->AvaliablePostions.empty());
}

TEST_F(FootCare, ThePathAtIndexTwentyThreeOpensLevelOneWithoutAnInterstitial) {
    boot(false);
    sim.prefs().set_int("AvatarSelected", 1);
    // These statics carry the chosen path step into the hub, which reads them when it loads, so
    // they are set first.
    frame::Gameplay_Selection::next = true;
    frame::Gameplay_Selection::_currentGamePlayNo = 23;
    // Counted before the hub opens, so that the later comparison covers only the way into the
    // level.
    int ads = static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size());
    ASSERT_TRUE(sim.load("ModeSelection"));
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "Gameplay_Hyper"; }, 5));
    EXPECT_EQ(static_cast<int>(sim.trace().find("ad", "max.interstitial.show").size()), ads);
    EXPECT_EQ(sim.prefs().get_int("CurrentLevelIndex_Hyper"), 1);
    sim.frames(2);
    start();
    // Level 1 starts with the nail cutter, which has two places to work on, and goes on with the
    // scrubber.
    drag_to("Tools/NailCutter", -3.2f, 3.2f);
    drag_to("Tools/NailCutter", 0.6f, 3.2f);
    // The scrubber comes a second after the cutter's step and may work a little later, so this
    // wait has to outlast both.
    sim.run(2.2);
    scrub_both_patches();
    ASSERT_TRUE(sim.until([&] { return shown("Canvas/CompletePanel/After/NextButton"); }, 6));
    // The level opened through the path is saved like any other, so winning it moves the index
    // from 1 to 2.
    EXPECT_EQ(sim.prefs().get_int("CurrentLevelIndex_Hyper"), 2);
}

}  // namespace
