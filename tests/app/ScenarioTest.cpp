/*
 * Plays short scripted scenarios against fixture scenes and checks both the outcome and the
 * wording of the messages. A text is parsed into a scenario, the runner plays its steps in order,
 * and the result carries an ok flag, a message and a trace of what happened. Parse errors and
 * failed steps are separate paths: the first yield no scenario, the second a result that is not
 * ok. Tests that need files of their own write them to a temporary folder, with the process id in
 * its name so that parallel runs do not collide, and remove it when they finish.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Autoplay.h"
#include "app/Scenario.h"
#include "engine/Assets.h"
#include "tests/app/FixtureTypes.h"

namespace {

namespace fs = std::filesystem;

class ScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Registration comes before any run, because the fixture scenes name these types. The
        // options are a member, so a test can add a data or shots folder before it plays.
        app_test::register_fixture_types();
        options.scene_dirs = {app_test::fixture_scenes()};
    }
    // Parses and plays a text under the name "test.json", which is why the expected messages begin
    // with it. A text that does not parse already fails the test here. EXPECT is used because an
    // ASSERT cannot return from a function that has a result, so the early return does that job.
    app::ScenarioResult run_text(const std::string& text) {
        std::string error;
        auto sc = app::Scenario::parse(text, "test.json", error);
        EXPECT_TRUE(sc) << error;
        if (!sc) return {};
        return app::run_scenario(*sc, options);
    }
    static std::string drag_text() {
        return *engine::read_text_file(app_test::fixture_scenarios() + "/drag_cotton.json");
    }
    app::ScenarioOptions options;
};

TEST_F(ScenarioTest, DraggingTheToolOntoTheTargetWritesTheExpectedKey) {
    auto r = app::run_scenario_file(app_test::fixture_scenarios() + "/drag_cotton.json", options);
    ASSERT_TRUE(r.ok) << r.message;
    bool written = false;
    // The whole trace is searched, so the key may be written at any moment of the run and other
    // entries do not matter. The value has to be 1 as well: the name alone is not enough.
    for (auto& e : r.trace)
        written |= e.kind == "key" && e.name == "cotton_done" && e.data == 1;
    EXPECT_TRUE(written);
    // A drag takes time. These lower bounds fail if the runner jumps the tool to its target in a
    // few frames instead of moving it through the game's own updates.
    EXPECT_GT(r.frames, 20);
    EXPECT_GT(r.game_time, 0.5);
}

TEST_F(ScenarioTest, AWrongExpectationFailsWithFileLineStepAndBothValues) {
    std::string text = drag_text();
    text.replace(text.find("\"cotton_done\": 1"), 16, "\"cotton_done\": 2");
    auto r = run_text(text);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("test.json: line 7: step 4 (expect)"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("key \"cotton_done\" = 2, but it is the whole number 1"), std::string::npos)
        << r.message;
}

TEST_F(ScenarioTest, ADragThatMissesTheTargetLeavesTheKeyUnset) {
    std::string text = drag_text();
    // The 29 characters cover the whole "to" entry, which becomes a point away from the target.
    // The file's expectation of 1 is left alone and now fails. The message has to say that the key
    // is not set, which differs from a key holding a wrong number.
    text.replace(text.find("\"to\": \"Patient/MouthCollider\""), 29, "\"to_point\": [0, -4]");
    auto r = run_text(text);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("key \"cotton_done\" = 1, but it is not set"), std::string::npos) << r.message;
}

// Steps that run but fail, with the reason the message must give.
TEST_F(ScenarioTest, FailingStepsSayWhy) {
    // Each step is valid, so it gets past the parser and fails only when played. The reasons tell
    // similar cases apart: an object that does not exist is reported differently from one that is
    // there but inactive, and a missing trace entry lists the entries of that kind when there are
    // some.
    struct Case {
        const char* step;
        const char* reason;
    } cases[] = {
        {R"({"tap": "Nowhere/Button"})", "cannot tap: no active object at \"Nowhere/Button\""},
        {R"({"drag": "Tray/Cotton", "to": "Patient/Nose"})",
         "cannot drag: no active object at \"Patient/Nose\""},
        {R"({"drag": "Tray/Cotton", "to_point": [40, 0]})", "is off the screen"},
        {R"({"until": "Patient/Ghost", "timeout": 0.1})",
         "\"Patient/Ghost\" not active within 0.1 s (there is no such object)"},
        {R"({"until_scene": "MainMenu", "timeout": 0.1})",
         "scene \"MainMenu\" not reached within 0.1 s; the scene is \"AppDragFixture\""},
        {R"({"expect": {"scene": "MainMenu"}})",
         "expected scene \"MainMenu\", but the scene is \"AppDragFixture\""},
        {R"({"expect": {"trace": [{"kind": "ad", "name": "interstitial_show"}]}})",
         "the trace has no \"ad\" entry"},
        {R"({"expect": {"trace": [{"kind": "scene", "name": "MainMenu"}]}})",
         "the \"scene\" entries are: AppDragFixture"},
        {R"({"expect": {"active": ["Patient/Knee"]}})",
         "\"Patient/Knee\" active, but there is no such object"},
        {R"({"expect": {"active": ["Patient/Bandage"]}})", "\"Patient/Bandage\" active, but it is inactive"},
    };
    for (auto& c : cases) {
        auto r = run_text(std::string(R"({"start": "AppDragFixture", "steps": [)") + "\n" + c.step + "]}");
        EXPECT_FALSE(r.ok) << c.step;
        EXPECT_NE(r.message.find("test.json: line 2: step 1"), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << c.step << "\n" << r.message;
    }
}

TEST_F(ScenarioTest, TapBackAndPauseReachTheGameAsRealInputDoes) {
    // The tap has to reach the button for the bandage to appear. The two back steps must give two
    // separate key-down edges: if the key were still held from the first, the count would stay at
    // 1. Pausing also takes the focus away, and resuming gives it back, so both values flip
    // together.
    auto r = run_text(R"({"start": "AppDragFixture", "steps": [
        {"tap": "Canvas/BandageButton"},
        {"back": true}, {"back": true},
        {"pause": true},
        {"expect": {"active": ["Patient/Bandage"], "keys": {"back": 2, "paused": 1, "focused": 0}}},
        {"resume": true},
        {"expect": {"keys": {"paused": 0, "focused": 1}}}]})");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(ScenarioTest, AnUnknownStartSceneFails) {
    // The text parses, since an empty list of steps is allowed. The scene's name is looked up only
    // when the scenario is played, so this failure comes in the result and not as a parse error.
    auto r = run_text(R"({"start": "NoSuchScene", "steps": []})");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("start scene \"NoSuchScene\" cannot be loaded"), std::string::npos) << r.message;
}

TEST_F(ScenarioTest, KeysAreSetBeforeTheStartAndSetStepsChangeThem) {
    // TotalCoins starts at 500 and the step lowers it to 50, while the text and the fraction must
    // survive untouched. "Unset" is never written: an expected 0 also holds for a missing key,
    // unlike an expected 1.
    auto r =
        run_text(R"({"start": "AppDragFixture", "keys": {"TotalCoins": 500, "Name": "Ann", "Volume": 0.5},
        "steps": [{"set": {"TotalCoins": 50}},
                  {"expect": {"keys": {"TotalCoins": 50, "Name": "Ann", "Volume": 0.5, "Unset": 0}}}]})");
    EXPECT_TRUE(r.ok) << r.message;
}

// Files that do not parse name the line and the reason.
TEST(ScenarioParse, MalformedFilesNameTheLineAndTheReason) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"start\": \"A\",\n \"steps\": [\n {\"wait\": 1,}\n]}", "line 3: not valid JSON"},
        {"{\"start\": \"A\",\n \"steps\": [\n {\"wait\": 1},\n {\"jump\": 2}]}",
         "line 4: step 2: no known action in the step (it has jump)"},
        {"{\"start\": \"A\", \"steps\": [\n// a comment with [brackets], {braces} and \"steps\"\n{\"wait\": "
         "1},\n\n"
         "{\"drag\": \"Tool\"}]}",
         "line 5: step 2: \"drag\" needs either \"to\""},
        {"{\"start\": \"A\", \"steps\": [\n{\"wait\": -1}]}", "line 2: step 1: \"wait\" needs seconds"},
        {"{\"start\": \"A\", \"steps\": [\n{\"tap\": \"B\", \"wait\": 1}]}",
         "line 2: step 1: a step has one action"},
        {"{\"start\": \"A\", \"steps\": [\n{\"tap\": \"B\", \"hold\": 1}]}",
         "\"tap\" does not take \"hold\""},
        {"{\"start\": \"A\", \"steps\": [\n{\"rub\": \"Brush\", \"times\": 21}]}", "\"rub\" needs \"over\""},
        {"{\"start\": \"A\", \"steps\": [\n{\"rub\": \"Brush\", \"over\": \"Tooth\", \"times\": 0}]}",
         "\"times\" needs a whole number from 1 to 1000"},
        {"{\"start\": \"A\", \"steps\": [\n{\"rub\": \"Brush\", \"over\": \"Tooth\", \"times\": 2, \"away\": "
         "9}]}",
         "\"away\" needs screen pixels"},
        {"{\"start\": \"A\", \"steps\": [\n{\"press\": \"B\"}]}", "\"press\" needs \"for\": seconds"},
        {"{\"start\": \"A\", \"steps\": [\n{\"press\": \"B\", \"for\": -1}]}", "\"press\" needs \"for\""},
        {"{\"start\": \"A\", \"steps\": [\n{\"tilt\": [0.5, 0]}]}", "\"tilt\" needs an acceleration"},
        {"{\"start\": \"A\", \"steps\": [\n{\"shot\": \"../../etc/x\"}]}",
         "\"shot\" needs a plain file name"},
        {"{\"start\": \"A\", \"steps\": [\n{\"expect\": {\"scenes\": \"B\"}}]}",
         "\"expect\" does not know \"scenes\""},
        {"{\"start\": \"A\", \"steps\": [\n{\"set\": {\"k\": [1]}}]}",
         "store entry \"k\" must be a number or a text"},
        {"{\"steps\": []}", "line 1: \"start\" must name the first scene"},
        {"{\"start\": \"A\",\n\"step\": []}", "line 2: unknown key \"step\""},
        {"[1, 2]", "a scenario is an object"},
        {"{\"start\": \"A\",\n\"feed\": \"../../etc/passwd\", \"steps\": []}",
         "line 2: \"feed\" must name a file"},
        {"{\"start\": \"A\",\n\"feed\": \"/etc/passwd\", \"steps\": []}",
         "line 2: \"feed\" must name a file"},
        {"{\"start\": \"A\", \"feed\": 3, \"steps\": []}", "\"feed\" must name a file"},
        {"{\"start\": \"A\", \"steps\": [\n{\"expect\": {\"objects\": {\"B\": {\"colour\": 1}}}}]}",
         "expected object \"B\": does not know \"colour\""},
        {"{\"start\": \"A\", \"steps\": [\n{\"expect\": {\"objects\": {\"B\": {\"position\": [1]}}}}]}",
         "\"position\" needs [x, y] or [x, y, z]"},
        {"{\"start\": \"A\", \"steps\": [\n{\"expect\": {\"objects\": {\"B\": {\"collider\": 1}}}}]}",
         "\"collider\" needs true or false"},
        {"{\"start\": \"A\", \"steps\": [\n{\"watch\": \"B\"}]}", "\"watch\" needs a list of object paths"},
        {"{\"start\": \"A\", \"steps\": [\n{\"until_scene\": \"B\", \"reload\": 1}]}",
         "\"reload\" takes true or false"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::Scenario::parse(c.text, "bad.json", error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the file's name is a prefix and not merely somewhere in the message.
        EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n" << error;
    }
}

TEST(ScenarioParse, AFeedThatIsNotBesideThePlaythroughIsNamed) {
    fs::path dir = fs::temp_directory_path() / ("hospital-feed-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before it is loaded. The feed's path has an acceptable form; what fails is the
    // search for the file in the scenario's folder, which is why this goes through load and not
    // parse.
    std::ofstream(dir / "Promo.json")
        << "{\"start\": \"A\",\n \"feed\": \"promotion/feed.xml\", \"steps\": []}";
    std::string error;
    EXPECT_FALSE(app::Scenario::load((dir / "Promo.json").string(), error));
    EXPECT_NE(error.find("Promo.json: line 2: the feed file \"promotion/feed.xml\" is not there"),
              std::string::npos)
        << error;
    fs::remove_all(dir);
}

TEST(ScenarioParse, StepsKeepTheirLines) {
    std::string error;
    auto sc = app::Scenario::parse(
        "{ \"start\": \"A\",\n  \"steps\": [ {\"frames\": 1},\n\n  {\"back\": true},\n"
        "  {\"drag\": \"T\", \"to_point\": [1, 2], \"hold\": 1.5} ] }",
        "ok.json", error);
    ASSERT_TRUE(sc) << error;
    ASSERT_EQ(sc->steps.size(), 3u);
    EXPECT_EQ(sc->steps[0].line, 2);
    EXPECT_EQ(sc->steps[1].line, 4);
    EXPECT_EQ(sc->steps[2].line, 5);
    EXPECT_EQ(sc->steps[2].action, "drag");
}

// A playthrough "after" another starts where that one starts and goes on where its steps end; a failing step
// names the file it comes from.
TEST_F(ScenarioTest, APlaythroughAfterAnotherGoesOnWhereItEnds) {
    fs::path dir = fs::temp_directory_path() / ("hospital-after-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "First.json") << drag_text();
    // The second file has no start of its own and expects both the key written by the first file's
    // drag and its own extra key. It can pass only if the first file's steps are played before it
    // in the same run.
    std::ofstream(dir / "Second.json")
        << "{\"after\": \"First.json\", \"keys\": {\"extra\": 2},\n"
           " \"steps\": [{\"expect\": {\"keys\": {\"cotton_done\": 1, \"extra\": 2}}}]}";
    // Third follows Second, which follows First, so this also covers a chain of files. The drag
    // leaves 1 in the key, so expecting 3 fails in a step that belongs to the last file.
    std::ofstream(dir / "Third.json")
        << "{\"after\": \"Second.json\",\n \"steps\": [{\"expect\": {\"keys\": {\"cotton_done\": 3}}}]}";
    // These two name each other, so following them would never end. The loader stops at its limit
    // of 8 playthroughs, and the error speaks of that limit rather than of a loop.
    std::ofstream(dir / "LoopA.json") << "{\"after\": \"LoopB.json\", \"steps\": []}";
    std::ofstream(dir / "LoopB.json") << "{\"after\": \"LoopA.json\", \"steps\": []}";
    std::string error;
    auto first = app::Scenario::load((dir / "First.json").string(), error);
    auto second = app::Scenario::load((dir / "Second.json").string(), error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_EQ(second->start, first->start);
    // The steps of both files are joined in one list, the earlier file's first. Each step still
    // knows its file: index 0 gives First.json and the last index Second.json, although the line
    // numbers alone could not tell them apart.
    ASSERT_EQ(second->steps.size(), first->steps.size() + 1);
    EXPECT_NE(second->file_of(0).find("First.json"), std::string::npos);
    EXPECT_NE(second->file_of(second->steps.size() - 1).find("Second.json"), std::string::npos);
    auto r = app::run_scenario(*second, options);
    EXPECT_TRUE(r.ok) << r.message;
    r = app::run_scenario_file((dir / "Third.json").string(), options);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Third.json: line 2: step"), std::string::npos) << r.message;
    EXPECT_FALSE(app::Scenario::load((dir / "LoopA.json").string(), error));
    EXPECT_NE(error.find("more than 8 playthroughs"), std::string::npos) << error;
    // A scenario takes its start either from another file or from its own entry, so having both is
    // an error. The next check rejects a path that climbs out of the folder. Neither needs a file
    // on disk, as parsing alone refuses them.
    EXPECT_FALSE(
        app::Scenario::parse("{\"after\": \"A.json\", \"start\": \"S\", \"steps\": []}", "x.json", error));
    EXPECT_FALSE(app::Scenario::parse("{\"after\": \"../A.json\", \"steps\": []}", "x.json", error));
    fs::remove_all(dir);
}

TEST_F(ScenarioTest, AutoplayPrintsATableAndCountsFailures) {
    fs::path dir = fs::temp_directory_path() / ("hospital-autoplay-" + std::to_string(::getpid()));
    fs::create_directories(dir / "playthroughs");
    fs::copy_file(app_test::fixture_scenarios() + "/drag_cotton.json", dir / "playthroughs" / "Level1.json",
                  fs::copy_options::overwrite_existing);
    // This level only waits and never drags, so the key stays unset and the expectation fails.
    // Together with the copied level that passes, it gives a table with one row of each kind.
    std::ofstream(dir / "playthroughs" / "Level2.json")
        << R"({"start": "AppDragFixture", "steps": [{"wait": 0.5}, {"expect": {"keys": {"cotton_done": 1}}}]})";
    auto found = app::playthroughs_in((dir / "playthroughs").string());
    ASSERT_EQ(found.size(), 2u);
    // The filter is written in lower case and the file is Level2, so the selection has to ignore
    // case.
    EXPECT_EQ(app::select_playthroughs(found, "level2").size(), 1u);

    options.shots_dir = (dir / "shots").string();
    std::ostringstream out;
    // One failed playthrough gives 1 here; the next test gets 0 when all of them pass.
    EXPECT_EQ(app::autoplay(found, options, out), 1);
    std::string table = out.str();
    // A level is named after the folder that holds "playthroughs", followed by the file's name
    // without its extension. The same two parts form the path of its screenshots.
    std::string level = dir.filename().string();
    EXPECT_NE(table.find(level + "/Level1  pass"), std::string::npos) << table;
    EXPECT_NE(table.find(level + "/Level2  FAIL"), std::string::npos) << table;
    EXPECT_NE(table.find("1 passed, 1 failed"), std::string::npos) << table;
    EXPECT_NE(table.find(level + "/Level2: "), std::string::npos) << table;
    EXPECT_TRUE(fs::exists(dir / "shots" / level / "Level1" / "end.png"));
    fs::remove_all(dir);
}

// With a data dir every playthrough gets a store of its own, emptied before it plays and kept afterwards: a
// level that finds another's keys, or its own from an earlier run, fails here.
TEST_F(ScenarioTest, AutoplayGivesEachPlaythroughItsOwnFreshStoreAndShowsProgress) {
    fs::path dir = fs::temp_directory_path() / ("hospital-stores-" + std::to_string(::getpid()));
    // An earlier process may have had the same id, so anything it left behind is removed first.
    fs::remove_all(dir);
    fs::create_directories(dir / "playthroughs");
    // The script first requires that the key is 0 or absent, then drags and requires 1. It
    // therefore passes only on an empty store and always leaves behind one on which it would fail
    // if played again.
    const char* dragsOnAFreshStore = R"({"start": "AppDragFixture", "steps": [
        {"expect": {"keys": {"cotton_done": 0}}},
        {"drag": "Tray/Cotton", "to": "Patient/MouthCollider", "hold": 0.2, "duration": 0.3}, {"frames": 2},
        {"expect": {"keys": {"cotton_done": 1}}}]})";
    std::ofstream(dir / "playthroughs" / "First.json") << dragsOnAFreshStore;
    std::ofstream(dir / "playthroughs" / "Second.json") << dragsOnAFreshStore;
    auto found = app::playthroughs_in((dir / "playthroughs").string());
    ASSERT_EQ(found.size(), 2u);
    options.data_dir = (dir / "data").string();
    // Within a run, the second playthrough would fail if it shared the first one's store. In the
    // second run both would fail if the stores kept from the first had not been emptied.
    for (int run = 1; run <= 2; ++run) {
        std::ostringstream out, progress;
        EXPECT_EQ(app::autoplay(found, options, out, &progress), 0) << "run " << run << "\n" << out.str();
        std::string line = progress.str();
        // The counter shows how many playthroughs are finished, so it stands at 0 while the first
        // plays and reaches 2 only at the end. The levels appear in the order in which they were
        // found.
        EXPECT_NE(line.find("0/2 " + found[0].level), std::string::npos) << line;
        EXPECT_NE(line.find("1/2 " + found[1].level), std::string::npos) << line;
        EXPECT_NE(line.find("2/2 done"), std::string::npos) << line;
        EXPECT_NE(line.find(" 0:0"), std::string::npos) << "no elapsed time: " << line;
    }
    std::string folder = dir.filename().string();
    EXPECT_TRUE(fs::exists(dir / "data" / folder / "First" / "store.sqlite"));
    EXPECT_TRUE(fs::exists(dir / "data" / folder / "Second" / "store.sqlite"));
    // A store directly in the data folder would mean that the playthroughs shared it.
    EXPECT_FALSE(fs::exists(dir / "data" / "store.sqlite"));
    fs::remove_all(dir);
}

}  // namespace

// Going to the background and back writes the reminder's index (as every pause and resume does) but is no
// notification's opening: an injection patient played with a trip to the background at any moment takes the
// same road, scene for scene and patient for patient, as without it.
TEST_F(ScenarioTest, ATripToTheBackgroundIsNoNotificationAndChangesNoRoad) {
    const std::string shipped = engine::Assets::default_root() + "/injection/playthroughs/Patient1.json";
    std::string error;
    auto plain = app::Scenario::load(shipped, error);
    ASSERT_TRUE(plain) << error;
    // Reduces a trace to the entries that describe the road: scene changes and the keys for level,
    // patient and clicked notification, with their values and in order. Times are left out because
    // the trip shifts them, and so is "_fromNotification", which the trip is expected to write.
    auto road = [](const app::ScenarioResult& r) {
        std::vector<std::string> out;
        for (auto& e : r.trace)
            if (e.kind == "scene" || (e.kind == "key" && (e.name == "Current_Inj_Level" ||
                                                          e.name.rfind("Injectionlevel_", 0) == 0 ||
                                                          e.name == "NotificationClicked")))
                out.push_back(e.kind + " " + e.name + " " + e.data.dump());
        return out;
    };
    auto expected = app::run_scenario(*plain, options);
    ASSERT_TRUE(expected.ok) << expected.message;
    const size_t n = plain->steps.size();
    // The trip is tried early, in the middle and close to the end; with 40 steps it goes in before
    // the steps at index 8, 10, 20, 34 and 38. The subtractions are unsigned, so the playthrough
    // needs at least 8 steps for all the positions to lie inside it.
    for (size_t at : {size_t{8}, n / 4, n / 2, n - 6, n - 2}) {
        SCOPED_TRACE("background before step " + std::to_string(at));
        app::Scenario sc = *plain;
        std::vector<app::Scenario::Step> trip;
        for (const char* a : {"pause", "resume"})
            trip.push_back({a, {{a, true}}, 0});
        sc.steps.insert(sc.steps.begin() + static_cast<long>(at), trip.begin(), trip.end());
        auto r = app::run_scenario(sc, options);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(road(r), road(expected));
        // Equal roads would prove little if the pause had never reached the game. This key in the
        // trace shows that it did.
        EXPECT_TRUE(std::any_of(r.trace.begin(), r.trace.end(), [](auto& e) {
            return e.kind == "key" && e.name == "_fromNotification";
        })) << "each pause reschedules the reminder";
    }
}

// What an object holds, read from the fixture scene: each expectation passes on the scene's own values and,
// when wrong, fails naming the object, what was expected and what it is.
TEST_F(ScenarioTest, ObjectExpectationsHoldOnTheSceneAndNameWhatDiffers) {
    // The scene gets two frames before anything is read, and the objects are checked in a single
    // step.
    auto run = [&](const std::string& start, const std::string& objects) {
        return run_text("{\"start\": \"" + start +
                        "\", \"steps\": [{\"frames\": 2}, {\"expect\": {\"objects\": " + objects + "}}]}");
    };
    auto r = run("AppDragFixture",
                 R"({"Tray/Cotton": {"position": [-5, -2], "parent": "Tray", "collider": true, "alpha": 1,
                     "tag": "Untagged"},
                     "Patient": {"scale": [1, 1, 1], "rotation": 0}, "Patient/Bandage": {"parent": "Patient"}})");
    EXPECT_TRUE(r.ok) << r.message;
    r = run("AppRenderFixture",
            R"({"Canvas/ProgressBar": {"fill": 0.25}, "Canvas/Title": {"text": "Clean the wound"}})");
    EXPECT_TRUE(r.ok) << r.message;

    // A value that differs is reported with what was found, a component that is missing as "it has
    // none", and a missing object as one that should exist. In the tolerance case -5.2 is 0.2 away
    // from -5, which is more than the 0.1 allowed.
    struct Case {
        const char* start;
        const char* objects;
        const char* error;
    } cases[] = {
        {"AppDragFixture", R"({"Tray/Cotton": {"position": [-5, -1]}})",
         "\"Tray/Cotton\" at local position [-5,-1], but it is [-5.0,-2.0]"},
        {"AppDragFixture", R"({"Tray/Cotton": {"position": [-5.2, -2], "tolerance": 0.1}})",
         "at local position"},
        {"AppDragFixture", R"({"Tray/Cotton": {"parent": "Patient"}})",
         "under \"Patient\", but it is \"Tray\""},
        {"AppDragFixture", R"({"Tray/Cotton": {"collider": false}})", "collider off, but it is on"},
        {"AppDragFixture", R"({"Tray/Cotton": {"tag": "Tool"}})", "tagged \"Tool\""},
        {"AppDragFixture", R"({"Patient": {"rotation": 90}})", "turned [90], but it is [0.0]"},
        {"AppDragFixture", R"({"Patient": {"text": "Hi"}})", "showing \"Hi\", but it has none"},
        {"AppDragFixture", R"({"Patient/Nose": {"tag": "Nose"}})", "\"Patient/Nose\" to exist"},
        {"AppRenderFixture", R"({"Canvas/ProgressBar": {"fill": 0.5}})", "filled to 0.5, but it is [0.25]"},
        {"AppRenderFixture", R"({"Canvas/ProgressBar": {"slider": 1}})", "slider value 1, but it has none"},
    };
    for (auto& c : cases) {
        r = run(c.start, c.objects);
        EXPECT_FALSE(r.ok) << c.objects;
        EXPECT_NE(r.message.find(c.error), std::string::npos) << c.objects << "\n" << r.message;
    }
}

// A watched object is traced when it is switched on or off or moves to another parent, at its frame's time; a
// reload awaited while the scene runs and never comes fails.
TEST_F(ScenarioTest, WatchedObjectsAreTracedAndAReloadIsAwaited) {
    auto r = run_text(R"({"start": "AppDragFixture", "steps": [
        {"watch": ["Patient/Bandage", "Canvas/BandageButton"]}, {"frames": 2},
        {"tap": "Canvas/BandageButton"}, {"frames": 2},
        {"expect": {"trace": [{"kind": "object", "name": "Patient/Bandage", "data": {"active": false}},
                              {"kind": "object", "name": "Patient/Bandage", "data": {"active": true}}]}}]})");
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<double> at;
    for (auto& e : r.trace)
        if (e.kind == "object") at.push_back(e.time);
    // Watching records the state at the start as well: the bandage off and the button on. The tap
    // then adds the bandage switching on, which makes 3. The first and last entries are the
    // bandage's, so their times must differ.
    ASSERT_EQ(at.size(), 3u) << "the bandage twice, the button once: it stays on";
    EXPECT_LT(at[0], at[2]);

    // The scene asked for is already running. With "reload" that does not count, so the step waits
    // for a new load until its 0.5 seconds are over; without it, the same step succeeds.
    r = run_text(R"({"start": "AppDragFixture", "steps": [
        {"until_scene": "AppDragFixture", "reload": true, "timeout": 0.5}]})");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("not reached within 0.5 s"), std::string::npos) << r.message;
    r = run_text(
        R"({"start": "AppDragFixture", "steps": [{"until_scene": "AppDragFixture", "timeout": 0.5}]})");
    EXPECT_TRUE(r.ok) << "without \"reload\" the running scene is reached: " << r.message;
}
