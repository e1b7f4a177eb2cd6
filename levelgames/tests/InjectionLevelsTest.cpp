/*
 * Checks the injection levels at two scales: the real scene, played through or driven step by
 * step, and single mechanisms built from a few JSON objects. InjectionLevels stores a level number
 * before it loads the scene, then taps, drags or sets reports and watches which objects become
 * active. InjectionParts wraps each test's objects in a common camera and canvas, then calls the
 * mechanism directly and reads its public fields. The GameManager and ReportManager instances are
 * shared state of the loaded scene, so tests use them only after a load. Many expectations are
 * exact frame counts or sums of waits, so a change to a step size or a delay in a mechanism shows
 * up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "game/game_registry.h"
#include "kit/tests/GameTest.h"
#include "kit/tests/Playthrough.h"
#include "levelgames/injection/Bars.h"
#include "levelgames/injection/BloodAnalysis.h"
#include "levelgames/injection/InjectionGame.h"
#include "levelgames/injection/LevelUi.h"
#include "levelgames/injection/Needles.h"
#include "levelgames/injection/Preparation.h"
#include "levelgames/injection/ReportManager.h"

namespace {

using namespace levelgames;

using Injection::GameManager;

// The five levels from the hub's vaccination center, chained by Next, then Home, through real input.
TEST(InjectionPlaythrough, FiveLevelsFromTheVaccinationCenterChainByNextAndHomeGoesBackToTheHub) {
    app::ScenarioResult r = kittest::play_through("levelgames", "Injection.json");
    ASSERT_TRUE(r.ok) << r.message;
    kittest::expect_no_errors(r);
    // Collects every value written to one key in the order of writing, so a test can check the
    // whole history and not just the final value.
    auto ints = [&](const std::string& key) {
        std::vector<int> values;
        for (auto& v : kittest::values_written(r, key))
            values.push_back(v.get<int>());
        return values;
    };
    auto count = [&](const std::string& event) {
        return std::count_if(r.trace.begin(), r.trace.end(),
                             [&](auto& e) { return e.kind == "analytics" && e.name == event; });
    };
    std::vector<int> next = ints("Current_InjHyper_Level");
    // This has to stop the test on failure, because the lines below index up to next[4].
    ASSERT_EQ(next.size(), 5u);
    EXPECT_EQ(std::vector<int>(next.begin(), next.begin() + 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_GE(next[4], 1) << "past the last level: a random one of 1 to 4";
    EXPECT_LE(next[4], 4);
    // Two raises for each of five levels give ten writes, and the exact sequence rules out both a
    // skipped raise and a doubled one.
    EXPECT_EQ(ints("Level_InjHyper"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))
        << "raised at each start and each end";
    EXPECT_EQ(count("Injection_LevelStarted_First"), 5);
    EXPECT_EQ(count("Injection_LevelCompleted_First"), 5);
    std::vector<std::string> scenes = kittest::scenes(r);
    // Next loads the Injection scene again for each level, so five levels mean five entries, and
    // Home then leads to ModeSelection.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Injection"), 5);
    EXPECT_EQ(kittest::last_scene(r), "ModeSelection");
}

class InjectionLevels : public kittest::GameTest {
  protected:
    // The level number must be stored before the load, since it decides which level the scene sets
    // up. The two frames let the scene settle before a test looks at it.
    void open(int stored) {
        sim.prefs().set_int("Current_InjHyper_Level", stored);
        ASSERT_TRUE(sim.load("Injection"));
        sim.frames(2);
    }
    // The wait after the tap gives the first tool time to arrive; the check-up test expects its
    // mechanism to be active right after this.
    void start() {
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanel/TapToStart"));
        sim.run(1.5);
    }
    // The Tool component sits on the outer object, Tools/Name. What is shown and dragged is the
    // child of the same name, hence paths such as Tools/Swab/Swab.
    Injection::Tool& tool(const std::string& name) { return component<Injection::Tool>("Tools/" + name); }
    // Looks at all three patients instead of stopping at the first, so a second active one fails
    // the test. Returns -1 if none is shown.
    int patient() {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (active("Patients/Patient" + std::to_string(i))) {
                EXPECT_EQ(shown, -1) << "one patient at a time";
                shown = i;
            }
        return shown;
    }
    // Seconds until `path` is active, or -1.
    float seconds_until(const std::string& path, float timeout) {
        float t0 = sim.time();
        return sim.until([&] { return active(path); }, timeout) ? sim.time() - t0 : -1;
    }
    // A fatal assertion leaves only this helper, so after a missed tap the calling test still goes
    // on to its own checks.
    void press_ok() { ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Report/OkButton")); }
};

TEST_F(InjectionLevels, TheSavedLevelPicksThePatientAndALevelPastTheListIsARandomOneOfOneToFour) {
    struct Case {
        int stored, patient;
    };
    // Stored levels 0 to 4 are used as they are. Levels 0 and 1 share patient 1, levels 2 and 3
    // share patient 0, and level 4 has patient 2; the background carries the patient's number, not
    // the level's.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{4, 2}}) {
        open(c.stored);
        EXPECT_EQ(patient(), c.patient) << "level " << c.stored;
        EXPECT_EQ(GameManager::Instance->_CurrentLevelindex, c.stored);
        EXPECT_TRUE(active("Backgrounds/Bg" + std::to_string(c.patient)));
    }
    EXPECT_NEAR(sim.engine().frame_time(), 1.0 / 120, 1e-9) << "the scene runs at 120 frames a second";

    std::set<int> picked;
    // Sixteen seeds make the random choice repeatable. More than one distinct level must come out
    // of them, so a fixed fallback would fail.
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        engine::Random::seed(seed);
        // The log is emptied before each load, so the message checked below belongs to this seed
        // and not to an earlier one.
        sim.clear_log();
        open(9);
        int level = GameManager::Instance->_CurrentLevelindex;
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 4);
        EXPECT_TRUE(sim.logged("is not in the list")) << "a stored level the scene does not hold is told";
        picked.insert(level);
    }
    EXPECT_GT(picked.size(), 1u);

    // Equal bounds mean a fixed answer, and unequal ones mean a random answer in that range.
    struct Next {
        int stored, count, lo, hi;
    };
    // Inside the list the next level is stored + 1: 3 of 5 gives 4 and 6 of 8 gives 7. Past the
    // end, or from a negative number, it is random from 1 to count - 1, so 4 of 5 gives 1 to 4 and
    // 1 of 2 can only give 1. A list of one level has nothing but 0 to offer.
    for (Next n : {Next{0, 5, 1, 1}, Next{3, 5, 4, 4}, Next{4, 5, 1, 4}, Next{7, 5, 1, 4}, Next{-2, 5, 1, 4},
                   Next{6, 8, 7, 7}, Next{0, 1, 0, 0}, Next{1, 2, 1, 1}})
        for (int i = 0; i < 8; ++i) {
            int got = GameManager::next_level(n.stored, n.count);
            EXPECT_GE(got, n.lo) << n.stored << " of " << n.count;
            EXPECT_LE(got, n.hi) << n.stored << " of " << n.count;
        }
}

// Level 0: the stethoscope and the thermometer (check-up), then the swab (preparation).
TEST_F(InjectionLevels, ACheckUpGoesOnOnlyByOneOkPerCardAndTheNextProcessComesAtOnce) {
    open(0);
    start();
    ASSERT_TRUE(active("Tools/Stethoscope/Stethoscope/Mechanism"));
    EXPECT_TRUE(GameManager::Instance->ToolCanMove);

    tool("Stethoscope").ToolWorkComplete();
    // Longer than the 2.7 s that the walk needs to bring the next tool, so the thermometer would
    // be here by now if finishing the tool were enough.
    sim.run(4);
    EXPECT_TRUE(active("Tools/Stethoscope/Stethoscope/Mechanism")) << "a check-up waits for the report's OK";
    EXPECT_FALSE(active("Tools/Thermometer/Thermometer"));

    Injection::ReportManager::Instance->SetReport(Injection::ReportManager::ReportType::SthethoScope);
    EXPECT_FALSE(GameManager::Instance->ToolCanMove);
    EXPECT_FALSE(active("Tools/Stethoscope/Stethoscope/Mechanism"))
        << "the report takes the tool away at once";
    ASSERT_GE(seconds_until("Canvas/Report/OkButton", 4), 0);
    // The tick is still filling when the button appears, so it is read half a second later.
    sim.run(0.5);
    EXPECT_FLOAT_EQ(component<engine::Image>("Canvas/Report/Lines/Heartbeat/Tick").fill_amount(), 1.0f);
    press_ok();
    sim.run(0.1);
    // This calls OK directly, without going through the button. The step must be taken only once,
    // however often OK arrives while the card closes.
    component<Injection::ReportManager>("Report").OK();  // a second press while the card closes
    // 0.3 s button, 0.2 s for each of three lines, 0.3 s card; then 0.7 s and 2 s to the next tool.
    float arrived = seconds_until("Tools/Thermometer/Thermometer", 5);
    // The parts add up to 0.3 + 3 * 0.2 + 0.3 + 0.7 + 2 = 3.9 s from the first press, of which 0.1
    // s has already run.
    EXPECT_NEAR(arrived, 3.9f - 0.1f, 0.05f);
    EXPECT_TRUE(GameManager::Instance->ToolCanMove);
    ASSERT_GE(seconds_until("Tools/Thermometer/Thermometer/Mechanism", 1), 0);
    // Long enough for a second walk of 3.9 s to end, so a doubled step would have replaced the
    // thermometer with the swab by now.
    sim.run(6);
    EXPECT_TRUE(active("Tools/Thermometer/Thermometer/Mechanism"))
        << "one OK, one step: the walk went on once";
    EXPECT_FALSE(active("Tools/Swab/Swab"));
    EXPECT_EQ(sim.errors(), 0) << "the walk never ran past its tools";

    Injection::ReportManager::Instance->SetReport(Injection::ReportManager::ReportType::temprature);
    ASSERT_GE(seconds_until("Canvas/Report/OkButton", 4), 0);
    sim.run(0.5);
    EXPECT_FLOAT_EQ(component<engine::Image>("Canvas/Report/Lines/Temperature/Tick").fill_amount(), 1.0f);
    EXPECT_FLOAT_EQ(component<engine::Image>("Canvas/Report/Lines/Heartbeat/Tick").fill_amount(), 1.0f)
        << "earlier measurements stay ticked";
    press_ok();
    // Only the closing of the card remains: 0.3 + 3 * 0.2 + 0.3 = 1.2 s. The 0.7 s and 2 s waits
    // between tools of one process do not apply when the process changes.
    EXPECT_NEAR(seconds_until("Tools/Swab/Swab", 3), 1.2f, 0.05f) << "a new process starts with no gap";
    EXPECT_EQ(GameManager::_CurrentProcess, GameManager::ProcessType::Preparation);
}

// The same drag is made three times: with the report panel open, with ToolCanMove off, and with
// neither in the way. The last one must move the tool, which proves that the first two were held
// back by those conditions and not by a drag that missed.
TEST_F(InjectionLevels, ToolsStayStillOverTheButtonsAndWhileTheyMayNotMove) {
    open(0);
    start();
    const std::string steth = "Tools/Stethoscope/Stethoscope";
    auto at = [&] { return object(steth).transform().position(); };
    engine::Vector3 home = at();
    object("Canvas").transform().find("ReportPanel")->game_object().set_active(true);
    ASSERT_TRUE(engine::testing::drag(sim, steth, "Targets/Chest"));
    EXPECT_EQ(at(), home) << "a finger on a button moves no tool";
    // The panel is closed again before the flag is tested, so only one obstacle is in force at a
    // time.
    object("Canvas/ReportPanel").set_active(false);
    GameManager::Instance->ToolCanMove = false;
    ASSERT_TRUE(engine::testing::drag(sim, steth, "Targets/Chest"));
    EXPECT_EQ(at(), home);
    GameManager::Instance->ToolCanMove = true;
    ASSERT_TRUE(engine::testing::drag(sim, steth, "Targets/Chest"));
    EXPECT_NE(at(), home);
}

// ---- mechanisms and bars on small fixtures

class InjectionParts : public kittest::GameTest {
  protected:
    // The argument is pasted into the objects array after a comma, so it must be one or more JSON
    // objects separated by commas, with no comma at the end. One frame runs before the test
    // touches them. Canvas/Fill starts empty, and the bar tests use it as their fill image.
    void load(const std::string& objects) {
        ASSERT_TRUE(sim.load_json(R"({"objects": [
            {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "orthographic_size": 5}]},
            {"name": "Canvas", "rect_transform": {"anchored_position": [0, 0], "size": [1280, 720]},
             "components": [{"type": "Canvas"}],
             "children": [{"name": "Fill", "rect_transform": {"anchored_position": [0, 0], "size": [100, 20]},
                           "components": [{"type": "Image", "image_type": 3, "fill_amount": 0}]}]},
            )" + objects + "]}"));
        sim.frames(1);
    }
};

// Each frame the fill moves by a fifth of what is left to the target: 0.2, then 0.2 + 0.8 * 0.2 =
// 0.36, then 0.36 + 0.64 * 0.2 = 0.488.
TEST_F(InjectionParts, TheFillBarsEaseAFifthOfTheWayEachFrame) {
    // Both bars draw on the same image, so the first has to be taken out, which sets the fill to
    // 0, before the second is measured.
    load(
        R"({"name": "Intensity", "components": [{"type": "IntensityBar", "_FillArea": {"ref": "Canvas/Fill", "component": "Image"}}]},
            {"name": "Progress", "components": [{"type": "Injection.ProgressBar", "_FillArea": {"ref": "Canvas/Fill", "component": "Image"}}]})");
    auto& fill = component<engine::Image>("Canvas/Fill");
    auto& intensity = component<Injection::IntensityBar>("Intensity");
    intensity.ProgressBarIn();
    intensity._Fillbar(1);
    for (float want : {0.2f, 0.36f, 0.488f}) {
        sim.frames(1);
        EXPECT_NEAR(fill.fill_amount(), want, 1e-5f);
    }
    intensity.EmptyBar();
    sim.frames(1);
    // With the target at 0, a fifth of 0.488 goes in one frame, which leaves 0.488 * 0.8 = 0.3904.
    EXPECT_NEAR(fill.fill_amount(), 0.3904f, 1e-5f) << "an emptied bar drains by the same factor";
    intensity.ProgressBarOut();
    EXPECT_EQ(fill.fill_amount(), 0.0f) << "out empties at once";

    auto& progress = component<Injection::ProgressBar>("Progress");
    progress.ProgressBarIn();
    progress._Fillbar(0.2f);
    progress._Fillbar(0.2f);
    EXPECT_FLOAT_EQ(progress.value, 0.4f) << "the level's bar adds";
    sim.frames(1);
    // The target is now 0.4 and the fill starts from 0, so the first frame brings 0.4 * 0.2 =
    // 0.08.
    EXPECT_NEAR(fill.fill_amount(), 0.08f, 1e-5f) << "and eases, no jump";
    progress.ProgressBarOut();
    EXPECT_EQ(fill.fill_amount(), 0.0f);
}

// The bounds themselves count as inside, while -40.01 is already out. The flag and the _Tap object
// must agree at each position.
TEST_F(InjectionParts, ThePerfectZoneHoldsBothBoundsAndKeepsItsLastAnswerOnceDown) {
    load(R"({"name": "Bar", "components": [{"type": "PerfectTapBar", "_minPerfect": -40, "_maxPerfect": 40,
             "_Pointer": {"ref": "Bar/Pointer"}, "_Tap": {"ref": "Bar/Now"}}],
             "children": [{"name": "Pointer"}, {"name": "Now", "active": false}]})");
    auto& bar = component<Injection::PerfectTapBar>("Bar");
    bar.PerfectBarIn();
    sim.frames(1);
    for (auto [y, in] :
         {std::pair{-40.0f, true}, {40.0f, true}, {0.0f, true}, {-40.01f, false}, {41.0f, false}}) {
        object("Bar/Pointer").transform().set_local_position({0, y, 0});
        // The bar looks at the pointer once a frame, so a new position has no effect until a frame
        // has run.
        sim.frames(1);
        EXPECT_EQ(bar._InGreenArea, in) << y;
        EXPECT_EQ(active("Bar/Now"), in) << y;
    }
    // The pointer goes back to the middle first, so the last answer before the bar goes down is
    // true. At 100 a bar that still tracked would turn it to false.
    object("Bar/Pointer").transform().set_local_position({0, 0, 0});
    sim.frames(1);
    bar.PerfectBarOut();
    object("Bar/Pointer").transform().set_local_position({0, 100, 0});
    sim.frames(2);
    EXPECT_TRUE(bar._InGreenArea) << "tracking stops with the bar going down";
}

// The counter rises by 0.3 a second while the pull lasts, so the warning at 0.3 comes after 1 s
// and the limit of 0.6 after 2 s. The waits below lie just before or after these moments.
TEST_F(InjectionParts, TheBloodDrawWarnsPastTheRedZoneAndCutsOffOnlyAfterALetGo) {
    load(R"({"name": "Handle"}, {"name": "Blood", "transform": {"scale": [1, 0, 1]}},
            {"name": "TooFast", "active": false},
            {"name": "Draw", "components": [{"type": "Injection.BloodInjection1", "_Handle": {"ref": "Handle"},
             "_HandleDownValue": 0.01, "_Blood": {"ref": "Blood"}, "_BloodScaleValue": 0.001, "_MaxLiquidScale": 1,
             "_TofastPanal": {"ref": "TooFast"}, "_RedZoneCount": 0.3, "_maxCount": 0.6}]})");
    auto& draw = component<Injection::BloodInjection1>("Draw");
    auto handle = [&] { return object("Handle").transform().local_position().y; };
    // The draw is switched on by hand here, since the fixture has no level around it to do so.
    draw._BloodTakingStart = true;
    draw.PointerDown();
    sim.run(0.95);
    EXPECT_FALSE(active("TooFast"));
    sim.run(0.1);
    EXPECT_TRUE(active("TooFast")) << "past 0.3 at 0.3 a second";
    // The pull has now lasted 2.25 s in all, which is past the limit, so the handle must have come
    // to rest.
    sim.run(1.2);
    float stopped = handle();
    sim.run(0.5);
    EXPECT_FLOAT_EQ(handle(), stopped) << "at the limit the handle stops";
    EXPECT_TRUE(draw._PointerDown) << "never let go: no cut-off";

    // Letting go hides the warning and sets the counter back to 0, but the handle stays where it
    // was. The next pull therefore has its full 2 s again.
    draw.PointerUp();
    EXPECT_FALSE(active("TooFast"));
    EXPECT_EQ(draw.Counter, 0.0f);
    draw.PointerDown();
    // Just past the 2 s limit. Unlike in the first pull, the mechanism now ends the press by
    // itself and clears the counter.
    sim.run(2.1);
    EXPECT_FALSE(draw._PointerDown) << "after a let-go the limit cuts the pull off";
    EXPECT_EQ(draw.Counter, 0.0f);
    EXPECT_TRUE(active("TooFast")) << "the warning stays until the finger lifts";
    EXPECT_GT(handle(), stopped) << "the blood drawn is kept";

    // Puts the full mark only 0.005 above the present level, five times _BloodScaleValue, so this
    // pull ends by filling up. Half a second adds at most 0.15 to the counter, far from the red
    // zone at 0.3.
    draw._MaxLiquidScale = object("Blood").transform().local_scale().y + 0.005f;
    draw.PointerDown();
    sim.run(0.5);
    EXPECT_TRUE(draw.BloodTakingComplete);
    EXPECT_FALSE(active("TooFast"));
    // The counter is kept to compare with, because letting go before completion would have set it
    // to 0.
    float pull = draw.Counter;
    draw.PointerUp();
    EXPECT_EQ(draw.Counter, pull) << "a finished draw ignores the finger";
}

// The tilt is set once and then held, so the counting depends on the device being tilted and not
// on a change of direction.
TEST_F(InjectionParts, ASteadyTiltCountsAShakeEachStepAndTheTwentyFirstColourStepShowsTheVirus) {
    load(R"({"name": "Tube"}, {"name": "Blood", "components": [{"type": "SpriteRenderer",
             "material": {"name": "InjectionFixtureBlood", "color": [1, 0.5, 0.2, 1]}}]},
            {"name": "Panel", "active": false},
            {"name": "Shake", "components": [{"type": "Injection.AccelationMovement", "_Object": {"ref": "Tube"},
             "_changeColorAt": 3, "_Blood": {"ref": "Blood", "component": "SpriteRenderer"}, "r": 1, "g": 0.5, "b": 0.2,
             "_virusDetectedPanal": {"ref": "Panel"}}]})");
    auto& shake = component<Injection::AccelationMovement>("Shake");
    shake._detectShake = true;
    engine::testing::tilt(sim, {0, 0, -1});
    sim.run(1);
    EXPECT_EQ(shake._count, 0) << "held flat, nothing counts";
    engine::testing::tilt(sim, {0.5f, 0, -1});
    sim.until([&] { return !shake._detectShake; }, 5);
    // With _changeColorAt at 3, each third count is a colour step, and 21 steps make 63. On paper
    // 0.5 + 20 * 0.01 is already 0.7, but the float sum falls just short, so one more step is
    // needed.
    EXPECT_EQ(shake._count, 63) << "g from 0.5 by 0.01 is still below 0.7 after twenty steps";
    EXPECT_GE(shake.g, 0.7f);
    // The panel appears some time after the shaking is over, so it is awaited separately.
    sim.run(1.3);
    EXPECT_TRUE(active("Panel"));
}

// The count goes up on every second frame. Counts 1 to 3 show the drops with those indexes, and
// count 4, the last index of five drops, completes the tube instead of showing one.
TEST_F(InjectionParts, TheSyringeEmptiesADropEverySecondFrameAndNeverShowsTheFirstOrLast) {
    load(R"({"name": "Blood"}, {"name": "D0", "active": false}, {"name": "D1", "active": false},
            {"name": "D2", "active": false}, {"name": "D3", "active": false}, {"name": "D4", "active": false},
            {"name": "Tube", "components": [{"type": "Injection.InectionTestTube", "_Blood": {"ref": "Blood"},
             "_BloodScaleValue": 0.05, "_BloodDrops": [{"ref": "D0"}, {"ref": "D1"}, {"ref": "D2"}, {"ref": "D3"}, {"ref": "D4"}]}]})");
    auto& tube = component<Injection::InectionTestTube>("Tube");
    tube.SetHold(true);
    // Frames are numbered from 1, so 0 can stand for a drop that was never shown.
    std::vector<int> firstShown(5, 0);
    int fullAt = 0;
    // The loop goes two frames past completion. One more step would fit in there, so _openCount
    // staying at 4 shows that the counting has stopped.
    for (int frame = 1; frame <= 10; ++frame) {
        sim.frames(1);
        for (int d = 0; d < 5; ++d)
            if (!firstShown[d] && active("D" + std::to_string(d))) firstShown[d] = frame;
        if (!fullAt && tube._Completed) fullAt = frame;
    }
    EXPECT_EQ(firstShown, (std::vector<int>{0, 2, 4, 6, 0}))
        << "drops 1 to 3 on frames 2, 4, 6; 0 and 4 never";
    EXPECT_EQ(fullAt, 8);
    EXPECT_EQ(tube._openCount, 4) << "full on the fourth drop, frame 8";
}

TEST_F(InjectionParts, SwabsAndSkinTapsFillTheBarToTheirCount) {
    load(R"({"name": "Rub", "components": [{"type": "BoxCollider2D", "size": [1, 1], "is_trigger": true},
             {"type": "Injection.AssigneTag", "tags": 5}]},
            {"name": "Other", "transform": {"position": [4, 0, 0]}, "components": [{"type": "BoxCollider2D", "size": [1, 1], "is_trigger": true},
             {"type": "Injection.AssigneTag", "tags": 4}]},
            {"name": "Swab", "transform": {"position": [-4, 0, 0]}, "components": [{"type": "Rigidbody2D", "body_type": "Kinematic"},
             {"type": "BoxCollider2D", "size": [0.5, 0.5], "is_trigger": true},
             {"type": "Injection.AlcholeSwapMachanism", "_mytag": 5, "_progressBar": {"ref": "Bar", "component": "Injection.ProgressBar"}}]},
            {"name": "Bar", "components": [{"type": "Injection.ProgressBar"}]},
            {"name": "Vein", "components": [{"type": "SpriteRenderer", "color": [0.3, 0.3, 1, 0.5]}, {"type": "Injection.AssigneTag"}]},
            {"name": "Taps", "components": [{"type": "Injection.TapTap", "_mytag": 4, "_Vain": {"ref": "Vein", "component": "SpriteRenderer"}}]})");
    auto& swab = component<Injection::AlcholeSwapMachanism>("Swab");
    auto& bar = component<Injection::ProgressBar>("Bar");
    auto& t = object("Swab").transform();
    // Moves the swab into an area and then back to its resting place at -4, with frames for the
    // physics to notice both. Without the way out, later rubs would be one long contact and not
    // new ones.
    auto rub = [&](float x) {
        t.set_position({x, 0, 0});
        sim.frames(3);
        t.set_position({-4, 0, 0});
        sim.frames(3);
    };
    // The area at 4 carries tag 4 while the swab's _mytag is 5, so the contact must be ignored.
    rub(4);
    EXPECT_EQ(bar.value, 0.0f) << "another tag's area neither rubs nor zooms";
    EXPECT_FALSE(swab._Zoom);
    rub(0);
    EXPECT_TRUE(swab._Zoom);
    EXPECT_NEAR(bar.value, 0.06f, 1e-6f) << "the first contact counts as a rub";
    // Starts at 2 because one rub has been made. Each adds 0.06, so thirteen give 0.78, and the
    // bar must still be in.
    for (int i = 2; i <= 13; ++i)
        rub(0);
    EXPECT_NEAR(bar.value, 0.78f, 1e-5f);
    EXPECT_TRUE(bar.is_in());
    rub(0);
    EXPECT_FALSE(bar.is_in()) << "the fourteenth completes and the bar goes";

    auto& taps = component<Injection::TapTap>("Taps");
    auto& vein = component<engine::SpriteRenderer>("Vein");
    int n = 0;
    // The limit of ten taps keeps the loop from running for ever if taps stop raising the alpha.
    while (vein.color().a < 1 && n < 10) {
        taps.SKinTap();
        ++n;
    }
    EXPECT_EQ(n, 3) << "from half seen: 0.7, 0.9, 1.1";
    // The alpha is put back to 0 first, so even a single tap that got through would show.
    component<engine::SpriteRenderer>("Vein").set_color({0.3f, 0.3f, 1, 0});
    object("Vein").get_component<Injection::AssigneTag>()->tags = Injection::AssigneTag::Tags::Rub;
    taps.SKinTap();
    EXPECT_EQ(vein.color().a, 0.0f) << "a vein tagged by another tap mechanism ignores taps";
}

TEST_F(InjectionParts, TheTubeTestIgnoresTapsWhileFillingAndItsColourTakesTwentyOneSteps) {
    load(
        R"({"name": "L0", "components": [{"type": "SpriteRenderer", "material": {"name": "InjectionFixtureTube", "color": [1, 0.8, 0.9, 1]}}]},
            {"name": "L1", "components": [{"type": "SpriteRenderer", "material": {"name": "InjectionFixtureTube"}}]},
            {"name": "L2", "components": [{"type": "SpriteRenderer", "material": {"name": "InjectionFixtureTube"}}]},
            {"name": "Result", "active": false},
            {"name": "Tubes", "components": [{"type": "Injection.TestTubeProcess", "_AnimationTime": 0.5,
             "_InjectionPostion": [[0, 0, 0], [1, 0, 0], [2, 0, 0]], "_TubeLiquids": [{"ref": "L0"}, {"ref": "L1"}, {"ref": "L2"}],
             "_Target": 0.5, "_virusDeted": {"ref": "Result"}}]})");
    // The stand and the syringe take 0.5 s each to come in, which is why the test lets 1.05 s pass
    // before the first tap that counts.
    auto& tubes = component<Injection::TestTubeProcess>("Tubes");
    tubes.InjectionTap();
    EXPECT_EQ(tubes._CurrentTubeNumber, 0) << "taps wait for the stand and the syringe";
    sim.run(1.05);
    tubes.InjectionTap();
    sim.run(0.2);
    tubes.InjectionTap();  // while the first tube fills
    // The first tube has had 1.8 s in all since its tap. A count of 1 afterwards shows that the
    // tap in the middle was dropped and not kept for later.
    sim.run(1.6);
    EXPECT_EQ(tubes._CurrentTubeNumber, 1);
    tubes.InjectionTap();
    sim.run(1.8);
    tubes.InjectionTap();
    sim.run(1.1);
    EXPECT_EQ(tubes._CurrentTubeNumber, 3);
    // All three tubes are done, so a fourth tap has no tube to go to and must not raise the number
    // past 3.
    tubes.InjectionTap();
    EXPECT_EQ(tubes._CurrentTubeNumber, 3) << "the third tap ends the filling";
    ASSERT_TRUE(sim.until([&] { return tubes.DetectionDone; }, 2));
    float began = sim.time();
    ASSERT_TRUE(sim.until([&] { return tubes.b <= tubes._Target; }, 3));
    // The blue value starts at 0.9 and falls by 0.02 a step. Twenty steps would reach the target
    // of 0.5 on paper, but the float value is still a little above it, so the twenty-first step
    // ends at 0.48.
    EXPECT_NEAR(tubes.b, 0.9f - 21 * 0.02f, 1e-4f);
    // The first step comes 0.7 s after DetectionDone and the other twenty follow 0.05 s apart,
    // which makes 1.7 s.
    EXPECT_NEAR(sim.time() - began, 0.7f + 20 * 0.05f, 0.03f)
        << "the twenty-first step after 0.7 s and twenty waits";
    ASSERT_TRUE(sim.until([&] { return active("Result"); }, 2));
}

}  // namespace
