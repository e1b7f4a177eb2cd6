/*
 * Tests the heart-line game: a scripted playthrough judged by its trace, runs of the real Game
 * scene, and effects checked on bare objects. In a run the player taps to jump, each tap adds a
 * point, and reaching the required score wins, while a fall or a wall loses. The HeartLine fixture
 * loads the scene at a saved level and keeps pointers to the player and the chain generator.
 * Several tests write the player's isOver flag themselves, to keep a run going or to take crashes
 * out of the picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Scenario.h"
#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "kit/tests/Playthrough.h"
#include "levelgames/Perlin.h"
#include "levelgames/SceneFader.h"
#include "levelgames/heartline/CameraEffects.h"
#include "levelgames/heartline/Challenges.h"
#include "levelgames/heartline/CircleMovement.h"
#include "levelgames/heartline/MenuController.h"
#include "platform/Services.h"

namespace {

using namespace levelgames;

// Picks one parameter out of the level event, in the order it was sent. The values are strings, so
// levels are compared as "1" and "2".
std::vector<std::string> heart_line_events(const app::ScenarioResult& r, const std::string& param) {
    std::vector<std::string> values;
    for (auto& [name, value] : kittest::event_params(r, "LevelProgression_HeartLine"))
        if (name == param) values.push_back(value.get<std::string>());
    return values;
}

// The hub's mini-games to a won level 1, a crashed level 2, a replay and home, all through taps on the real
// scenes.
TEST(HeartLinePlaythrough, WinsLevelOneCrashesLevelTwoAndGoesHome) {
    app::ScenarioResult r = kittest::play_through("levelgames", "HeartLine.json");
    ASSERT_TRUE(r.ok) << r.message;
    kittest::expect_no_errors(r);
    std::vector<std::string> scenes = kittest::scenes(r, "HeartLineLogo");
    ASSERT_GE(scenes.size(), 4u);
    EXPECT_EQ(scenes.back(), "ModeSelection");
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Game"), 3) << "the first visit, Next and Retry";
    std::vector<nlohmann::json> required = kittest::values_written(r, "_score_Required");
    // The list has one entry for each write, so a size of 1 shows that the crash on level 2 wrote
    // no new target.
    ASSERT_EQ(required.size(), 1u) << "only the win sets the next required score";
    // A fresh level 1 is won at 5 points, so the next target is 1 to 3 points higher.
    EXPECT_GE(required[0], 6);
    EXPECT_LE(required[0], 8);
    EXPECT_EQ(kittest::values_written(r, "Level_No"), std::vector<nlohmann::json>{2}) << "the crash keeps it";
    EXPECT_EQ(heart_line_events(r, "Started"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(heart_line_events(r, "Completed"), std::vector<std::string>{"1"});
    EXPECT_EQ(heart_line_events(r, "Failed"), std::vector<std::string>{"2"});
}

class HeartLine : public ::testing::Test {
  protected:
    HeartLine() {
        game::register_all();
        platform::install(sim.engine(), {});
    }

    // The saved values must be set before the scene loads. With `tutorialDone` false the
    // tutorial's value is left as it is and not cleared, so a value set earlier in the same test
    // still counts.
    void load(int level = 1, bool tutorialDone = false) {
        sim.prefs().set_int("Level_No", level);
        if (tutorialDone) sim.prefs().set_string("HeartLineTutorial", "Done");
        ASSERT_TRUE(sim.load("Game"));
        sim.frames(2);
        // Each load builds new objects, so both pointers are fetched again here; copies taken
        // before a load are stale after it.
        player = sim.find("Player")->get_component<CircleMovement>();
        generator = sim.find("Generator")->get_component<ChallengeGenerator>();
    }
    void start() { ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/StartButton")); }
    // The 0.3 seconds between taps let the finger lift and the heart rise and fall before the next
    // jump.
    void taps(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(engine::testing::tap(sim, "Canvas/TapArea"));
            sim.run(0.3);
        }
    }

    // Declared before the pointers, which refer to objects that it owns.
    engine::testing::Sim sim{game::sim_options()};
    CircleMovement* player = nullptr;
    ChallengeGenerator* generator = nullptr;
};

TEST_F(HeartLine, TheWinningTapEndsTheRunAtOnceAndALaterContactIsNoCrash) {
    load();
    start();
    taps(4);
    // Four points are one short of the five that this level asks for, so the run must still be
    // open; the next tap closes it.
    EXPECT_FALSE(player->isOver);
    taps(1);
    EXPECT_TRUE(player->isOver);
    EXPECT_EQ(player->score(), 5);
    EXPECT_FALSE(MenuController::Instance->GameInPlay);
    // Something touching the heart after the win is not a crash: no loss panel follows.
    auto& wall = sim.engine().create_object("Wall");
    wall.add_component<engine::BoxCollider2D>();
    // Calls the sensor by hand with a collider of a new object, which gives the contact without
    // waiting for physics or for a real wall.
    sim.find("Player/Sensor")
        ->get_component<CollisionSensor>()
        ->OnTriggerEnter2D(*wall.get_component<engine::BoxCollider2D>());
    ASSERT_TRUE(sim.until([&] { return sim.find("Canvas/EndPanal/NextButton") != nullptr; }, 3));
    // Only the win's button may appear. Had the contact counted as a crash, the retry button would
    // be here and the level would not have gone up to 2.
    EXPECT_EQ(sim.find("Canvas/EndPanal/RetryButton"), nullptr);
    EXPECT_EQ(sim.prefs().get_int("Level_No"), 2);
}

TEST_F(HeartLine, TheTutorialFallsSlowlyAndHintsUntilTheFirstWinThenRunsStartWithAJump) {
    load();
    start();
    sim.frames(2);
    // During the tutorial the heart falls with a fifth of the usual gravity; the second half of
    // the test expects the full 1.
    EXPECT_FLOAT_EQ(sim.find("Player")->get_component<engine::Rigidbody2D>()->gravity_scale(), 0.2f);
    EXPECT_NE(sim.find("Canvas/TapToJump"), nullptr);
    // The tap is followed by 0.3 seconds of play, so the check comes after the finger has lifted.
    taps(1);
    EXPECT_NE(sim.find("Canvas/TapToJump"), nullptr) << "the hint comes back when the finger lifts";

    sim.prefs().set_string("HeartLineTutorial", "Done");
    load(2, true);
    start();
    sim.frames(2);
    EXPECT_FLOAT_EQ(sim.find("Player")->get_component<engine::Rigidbody2D>()->gravity_scale(), 1);
    EXPECT_EQ(sim.find("Canvas/TapToJump"), nullptr);
    taps(1);
    EXPECT_EQ(sim.find("Canvas/TapToJump"), nullptr);
}

// The saved target is 7 and the test taps only twice, so the run cannot be won. The two points
// still beat the saved best of 1.
TEST_F(HeartLine, ACrashKeepsTheLevelAndTheRequiredScoreAndBeatsTheBestFirst) {
    sim.prefs().set_int("_score_Required", 7);
    sim.prefs().set_int("Best", 1);
    load(3, true);
    start();
    taps(2);
    // With no more taps the heart drops until it crashes, which brings up the loss panel.
    ASSERT_TRUE(sim.until([&] { return sim.find("Canvas/EndPanal/RetryButton") != nullptr; }, 8));
    EXPECT_EQ(sim.prefs().get_int("Level_No"), 3);
    EXPECT_EQ(sim.prefs().get_int("_score_Required"), 7);
    EXPECT_EQ(sim.prefs().get_int("Best"), 2);
    EXPECT_EQ(sim.find("Canvas/EndPanal/Best")->get_component<engine::Text>()->text, "2");
}

TEST_F(HeartLine, FromLevelSixTheChainScrollsFaster) {
    // Levels 5 and 6 are the two sides of the step; checking both pins the level at which the
    // speed changes.
    for (auto [level, speed] : {std::pair{5, 5.0f}, std::pair{6, 7.0f}}) {
        load(level);
        EXPECT_FLOAT_EQ(generator->scrollSpeed, speed) << "level " << level;
    }
}

TEST_F(HeartLine, TheChainKeepsAPieceEndingAheadAndDropsPassedOnes) {
    load(1, true);
    start();
    for (int second = 0; second < 12; ++second) {
        sim.run(1);
        player->isOver = true;  // no crash ends the walk: only the chain is watched
        // Start beyond any real position, so that the first piece sets both.
        float furthest = -1e9f, nearest = 1e9f;
        for (engine::Transform* child : sim.find("Generator")->transform().children()) {
            float x = child->game_object().get_component<ChallengeInfo>()->GetEndPos().x;
            furthest = std::max(furthest, x);
            nearest = std::min(nearest, x);
        }
        // The chain is measured by where its pieces end, so this holds only if a new piece is
        // added before the last one runs out.
        EXPECT_GT(furthest, 15) << "after " << second + 1 << " s";
        // Pieces are dropped around x = -15; the 8 units of slack allow for one that has only just
        // passed.
        EXPECT_GT(nearest, -15 - 8) << "a passed piece goes within a frame or so";
    }
}

// A player who taps whenever the heart sinks below the next gap's middle passes obstacle after obstacle:
// every gap, and every step between a high and a low one, is one a jump clears.
TEST_F(HeartLine, TapsTimedToTheGapsPassObstacleAfterObstacle) {
    // Each tap adds a point, so a target this high keeps the run from being won before the walls
    // have been tested.
    sim.prefs().set_int("_score_Required", 1000);
    load(1, true);
    start();
    engine::GameObject& heart = *sim.find("Player");
    // The next pair of walls still ahead of the heart: their x and the middle of their gap.
    auto next_gap = [&]() -> std::optional<std::pair<float, float>> {
        std::optional<std::pair<float, float>> gap;
        for (engine::Transform* piece : sim.find("Generator")->transform().children()) {
            engine::Transform* top = piece->find("Top");
            engine::Transform* bottom = piece->find("Bottom");
            // A piece without both walls has no gap. A gap stays the target until its walls are
            // 0.9 units behind the heart, so that the player does not aim for the next height
            // while still between them. With the heart at x = 0, walls at -0.5 still count and
            // walls at -1 do not.
            if (!top || !bottom || top->position().x < heart.transform().position().x - 0.9f) continue;
            // The pieces are not assumed to be in order, so the smallest x among those left
            // decides, with the gap's middle halfway between the two walls.
            if (!gap || top->position().x < gap->first)
                gap = std::pair{top->position().x, (top->position().y + bottom->position().y) / 2};
        }
        return gap;
    };
    int passed = 0;
    float lastX = 1e9f;
    const float t0 = sim.time();
    while (sim.time() - t0 < 14 && !player->isOver) {
        std::optional<std::pair<float, float>> gap = next_gap();
        float y = heart.transform().position().y;
        float vy = heart.get_component<engine::Rigidbody2D>()->velocity().y;
        // The walls scroll left, so the target's x shrinks from frame to frame and grows only when
        // a passed gap gives way to the next one. The large start value of lastX keeps the first
        // gap from being counted.
        if (gap && gap->first > lastX) ++passed;
        if (gap) lastX = gap->first;
        // Taps only while the heart is sinking and is 0.4 units below the middle: for a gap
        // centred at 1, below 0.6. With no gap in sight it holds around 0.
        if (vy <= 0 && y < (gap ? gap->second : 0) - 0.4f)
            ASSERT_TRUE(engine::testing::tap(sim, "Canvas/TapArea"));
        else
            sim.frames(1);
    }
    EXPECT_FALSE(player->isOver) << "crashed at score " << player->score();
    EXPECT_GE(passed, 6);
}

TEST_F(HeartLine, SoundStartsOnTogglesAndHomeGivesTheAppItsSoundBack) {
    load();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/SoundButton"));
    // The default of -1 tells a setting that was never written from a saved 0.
    EXPECT_EQ(sim.prefs().get_int("Sound", -1), 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/SoundButton"));
    EXPECT_EQ(sim.prefs().get_int("Sound", -1), 1);
    // Mutes a third time, so that the game is left silent and the return to full volume can come
    // only from going home.
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/SoundButton"));
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/HomeButton"));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "leaving muted must not silence the app";
    EXPECT_EQ(sim.prefs().get_int("Sound", -1), 0) << "the game's own setting stays";
}

TEST_F(HeartLine, AFadeToAMissingSceneGivesTheScreenBack) {
    load();
    // The scene does not exist, so the fade has nothing to load and must end by itself.
    levelgames::SceneFader::Fade("NoSuchScene", engine::Color(1, 0, 0, 1), 2);
    EXPECT_TRUE(levelgames::SceneFader::fading());
    sim.run(1);
    EXPECT_FALSE(levelgames::SceneFader::fading());
    // The fader's object must be gone too, since a leftover cover would catch the tap tried below.
    EXPECT_EQ(sim.find("SceneFader"), nullptr);
    EXPECT_EQ(sim.scene(), "Game");
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/StartButton")) << "the screen takes taps again";
}

TEST(HeartLineEffects, TheCameraLagsAndSnapsOnLongFrames) {
    game::register_all();
    // The camera covers five times the frame time of the remaining distance, at most all of it.
    // From 0 toward 10, a frame of 0.1 seconds moves it by half, to 5; at 0.2 it arrives, and at
    // 0.5 it must stop at 10 instead of overshooting to 25.
    for (auto [frame, expected] : {std::pair{0.1, 5.0f}, std::pair{0.2, 10.0f}, std::pair{0.5, 10.0f}}) {
        engine::testing::Sim s{engine::testing::Sim::Options{.frame_time = frame}};
        auto& target = s.engine().create_object("Target");
        target.transform().set_position({10, 10, 0});
        auto& cam = s.engine().create_object("Cam");
        cam.transform().set_position({0, 0, -10});
        cam.add_component<CameraController>().target = engine::Ref<engine::Transform>(&target.transform());
        // A single frame, so the position shows one step and not a sum of several.
        s.frames(1);
        EXPECT_NEAR(cam.transform().position().x, expected, 1e-4) << "frame " << frame;
        // The target is at z = 0, but the camera keeps its own depth; following on z would bring
        // it into the plane of the scene.
        EXPECT_FLOAT_EQ(cam.transform().position().z, -10);
    }
}

TEST_F(HeartLine, TheCloudsDriftAndWrapOnlyDuringARun) {
    load(1, true);
    auto x = [&] { return sim.find("Clouds")->transform().position().x; };
    float rest = x();
    sim.run(1);
    EXPECT_FLOAT_EQ(x(), rest) << "still before the run";
    start();
    float lo = 1e9f, hi = -1e9f;
    // Twenty seconds at 60 frames a second, long enough for the clouds to reach the end mark at 2
    // and start again at -2.
    for (int i = 0; i < 60 * 20; ++i) {
        sim.frames(1);
        player->isOver = false;  // the walls are not watched here
        lo = std::min(lo, x());
        hi = std::max(hi, x());
    }
    EXPECT_LT(hi, 2 + 0.1f) << "never past the end mark";
    // The lowest x is near the start mark only if the clouds really wrapped or began there;
    // together with the upper bound it pins both ends of the path.
    EXPECT_NEAR(lo, -2, 0.1f) << "back at the start mark";
    // Ends the run by hand, since the loop kept clearing isOver.
    player->GameOver();
    float over = x();
    sim.run(1);
    EXPECT_FLOAT_EQ(x(), over) << "still after the run";
}

TEST(HeartLineEffects, TheClampKeepsTheWholeSpriteInTheFirstView) {
    game::register_all();
    engine::testing::Sim s;
    ASSERT_TRUE(s.load_json(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographic_size": 5}]},
        {"name": "Heart", "components": [{"type": "SpriteRenderer", "sprite": "Heart", "size": [1, 2]},
                                         {"type": "Boundaries", "Rendera": {"ref": "Heart"}}]}]})"));
    s.frames(1);
    engine::GameObject& heart = *s.find("Heart");
    // The view is 10 units high at 1280 by 720, so it reaches about 8.89 units to each side. The
    // sprite is 1 by 2, so its centre may go to 8.39 sideways and to 4 up or down.
    float halfWidth = 5 * 1280.0f / 720.0f;
    // One point beyond each of two opposite corners and one inside, which must stay where it is.
    // The depth of 3 is not clamped.
    for (auto [to, expected] :
         {std::pair{engine::Vector3{100, 100, 3}, engine::Vector3{halfWidth - 0.5f, 4, 3}},
          {engine::Vector3{-100, -100, 3}, engine::Vector3{-halfWidth + 0.5f, -4, 3}},
          {engine::Vector3{1, -2, 3}, engine::Vector3{1, -2, 3}}}) {
        heart.transform().set_position(to);
        s.find("Main Camera")
            ->transform()
            .set_position({50, 50, -10});  // a later camera move changes nothing
        s.frames(1);
        EXPECT_NEAR(heart.transform().position().x, expected.x, 1e-3);
        EXPECT_NEAR(heart.transform().position().y, expected.y, 1e-3);
        EXPECT_FLOAT_EQ(heart.transform().position().z, 3);
    }
}

TEST(HeartLineEffects, AShakeWaitsShakesWithinItsRadiiAndStaysWhereItEnds) {
    game::register_all();
    engine::testing::Sim s;
    auto& cam = s.engine().create_object("Cam");
    cam.transform().set_position({1, 2, -10});
    // The wait of 0.5 seconds and the shake of 1 second put the end of the shake 1.5 seconds after
    // the call.
    auto& shaker = cam.add_component<CameraShaker>();
    shaker.bigRadius = 0.3f;
    shaker.smallRadius = 0.1f;
    shaker.waitTime = 0.5f;
    shaker.ShakeTime = 1;
    s.frames(1);
    shaker.ShakeCam();
    s.run(0.4);
    EXPECT_FALSE(shaker.shaking());
    EXPECT_EQ(cam.transform().position(), (engine::Vector3{1, 2, -10})) << "the wait comes first";
    // Brings the time to 0.6 seconds, just past the wait.
    s.run(0.2);
    ASSERT_TRUE(shaker.shaking());
    shaker.ShakeCam();  // ignored while shaking
    bool moved = false;
    engine::Vector3 p;
    for (int i = 0; i < 40; ++i) {
        s.frames(1);
        p = cam.transform().position();
        // The bound is the sum of the two radii, 0.3 + 0.1, on each axis, with a little room for
        // rounding.
        EXPECT_LE(std::abs(p.x - 1), 0.4f + 1e-4f);
        EXPECT_LE(std::abs(p.y - 2), 0.4f + 1e-4f);
        EXPECT_FLOAT_EQ(p.z, -10);
        moved |= p.x != 1 || p.y != 2;
    }
    EXPECT_TRUE(moved);
    // At 60 frames a second this reaches about 1.67 seconds, past the end at 1.5. Had the second
    // call at 0.6 been taken, its own wait and shake would last until 2.1 and still be running
    // here.
    s.run(0.4);
    EXPECT_FALSE(shaker.shaking()) << "one shake: the second call started nothing";
    engine::Vector3 end = cam.transform().position();
    s.run(0.5);
    // Once over, the shake lets go of the camera: it neither drifts on nor returns to its start.
    EXPECT_EQ(cam.transform().position(), end);
}

TEST(HeartLineEffects, TheBackgroundStepIsTheDampedSpringFromRest) {
    for (float dt : {1 / 60.0f, 0.1f, 0.3f}) {
        float x = 2 * dt / 0.3f;
        // Closed form of one step from rest toward 4 with a smoothing time of 0.3; the fraction's
        // denominator approximates the exponential of x. For a step of 0.1 seconds x is 0.667, the
        // fraction is about 0.855 and the result about 0.58.
        float expected = 4 * (1 - (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x));
        EXPECT_FLOAT_EQ(BackgroundMoveScript::smooth_step(4, dt), expected);
        EXPECT_GT(BackgroundMoveScript::smooth_step(4, dt), 0);
        // Even a step as long as the smoothing time must stay short of the goal, so the background
        // does not overshoot on a slow frame.
        EXPECT_LT(BackgroundMoveScript::smooth_step(4, dt), 4);
    }
}

TEST(HeartLineEffects, NoiseDriftsSmoothlyWithinItsRange) {
    // Gradient noise is zero at whole coordinates, which becomes 0.5 once it is mapped to the
    // range from 0 to 1.
    EXPECT_FLOAT_EQ(levelgames::perlin(3, 7), 0.5f);
    // Compares a value with itself on purpose: the check fails if coordinates this large lead to
    // NaN, which equals nothing.
    EXPECT_FLOAT_EQ(levelgames::perlin(1e30f, -1e30f), levelgames::perlin(1e30f, -1e30f));
    EXPECT_FLOAT_EQ(levelgames::perlin(NAN, 0), 0.5f);
    Noise slow(0.5f), fast(2);
    // A step of 0 reads the starting value without moving on, so the first difference in the loop
    // is that of one real frame.
    float last = slow.next(0), lastFast = fast.next(0);
    float lo = 1, hi = -1;
    for (int i = 0; i < 2000; ++i) {
        float v = slow.next(1 / 60.0f), f = fast.next(1 / 60.0f);
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 1);
        // The limits keep the ratio of the speeds: the fast noise runs four times as quickly and
        // may change four times as much in a frame.
        EXPECT_LT(std::abs(v - last), 0.05f) << "a smooth drift";
        EXPECT_LT(std::abs(f - lastFast), 0.2f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        last = v;
        lastFast = f;
    }
    // Constant noise would pass the smoothness checks, so over the 33 seconds the values must also
    // spread.
    EXPECT_GT(hi - lo, 0.3f) << "it does drift";
}

}  // namespace
