#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "game_areas.h"
#include "game_registry.h"
#include "levelgames/Perlin.h"
#include "levelgames/SceneFader.h"
#include "levelgames/heartline/CameraEffects.h"
#include "levelgames/heartline/Challenges.h"
#include "levelgames/heartline/CircleMovement.h"
#include "levelgames/heartline/MenuController.h"
#include "platform/Services.h"

namespace {

std::vector<std::string> heart_line_events(const std::vector<engine::TraceEntry>& trace,
                                           const std::string& param) {
    std::vector<std::string> values;
    for (auto& e : trace)
        if (e.kind == "analytics" && e.name == "LevelProgression_HeartLine")
            for (auto& p : e.data["params"])
                if (p[0] == param) values.push_back(p[1].get<std::string>());
    return values;
}

// The hub's mini-games to a won level 1, a crashed level 2, a replay and home, all through taps on the real
// scenes.
TEST(HeartLinePlaythrough, WinsLevelOneCrashesLevelTwoAndGoesHome) {
    game::register_all();
    app::ScenarioResult r = app::run_scenario_file(
        engine::Assets::default_root() + "/levelgames/playthroughs/HeartLine.json", {});
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> scenes;
    int required = -1;
    for (auto& e : r.trace) {
        if (e.kind == "scene") scenes.push_back(e.name);
        if (e.kind == "key" && e.name == "_score_Required") required = e.data.get<int>();
        EXPECT_FALSE(e.kind == "log" && e.name == "error") << e.data.dump();
    }
    ASSERT_GE(scenes.size(), 4u);
    EXPECT_EQ(scenes.back(), "ModeSelection");
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Game"), 3) << "the first visit, Next and Retry";
    EXPECT_GE(required, 6);
    EXPECT_LE(required, 8);
    EXPECT_EQ(heart_line_events(r.trace, "Started"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(heart_line_events(r.trace, "Completed"), std::vector<std::string>{"1"});
    EXPECT_EQ(heart_line_events(r.trace, "Failed"), std::vector<std::string>{"2"});
}

class HeartLine : public ::testing::Test {
  protected:
    HeartLine() {
        game::register_all();
        platform::install(sim.engine(), {});
    }

    void load(int level = 1, bool tutorialDone = false) {
        sim.prefs().set_int("Level_No", level);
        if (tutorialDone) sim.prefs().set_string("HeartLineTutorial", "Done");
        ASSERT_TRUE(sim.load("Game"));
        sim.frames(2);
        player = sim.find("Player")->get_component<CircleMovement>();
        generator = sim.find("Generator")->get_component<ChallengeGenerator>();
    }
    void start() { ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/StartButton")); }
    void taps(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(engine::testing::tap(sim, "Canvas/TapArea"));
            sim.run(0.3);
        }
    }

    engine::testing::Sim sim{game::sim_options()};
    CircleMovement* player = nullptr;
    ChallengeGenerator* generator = nullptr;
};

TEST_F(HeartLine, TheWinningTapEndsTheRunAtOnceAndALaterContactIsNoCrash) {
    load();
    start();
    taps(4);
    EXPECT_FALSE(player->isOver);
    taps(1);
    EXPECT_TRUE(player->isOver);
    EXPECT_EQ(player->score(), 5);
    EXPECT_FALSE(MenuController::Instance->GameInPlay);
    // Something touching the heart after the win is not a crash: no loss panel follows.
    auto& wall = sim.engine().create_object("Wall");
    wall.add_component<engine::BoxCollider2D>();
    sim.find("Player/Sensor")
        ->get_component<CollisionSensor>()
        ->OnTriggerEnter2D(*wall.get_component<engine::BoxCollider2D>());
    ASSERT_TRUE(sim.until([&] { return sim.find("Canvas/EndPanal/NextButton") != nullptr; }, 3));
    EXPECT_EQ(sim.find("Canvas/EndPanal/RetryButton"), nullptr);
    EXPECT_EQ(sim.prefs().get_int("Level_No"), 2);
}

TEST_F(HeartLine, TheTutorialFallsSlowlyAndHintsUntilTheFirstWinThenRunsStartWithAJump) {
    load();
    start();
    sim.frames(2);
    EXPECT_FLOAT_EQ(sim.find("Player")->get_component<engine::Rigidbody2D>()->gravity_scale(), 0.2f);
    EXPECT_NE(sim.find("Canvas/TapToJump"), nullptr);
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

TEST_F(HeartLine, ACrashKeepsTheLevelAndTheRequiredScoreAndBeatsTheBestFirst) {
    sim.prefs().set_int("_score_Required", 7);
    sim.prefs().set_int("Best", 1);
    load(3, true);
    start();
    taps(2);
    ASSERT_TRUE(sim.until([&] { return sim.find("Canvas/EndPanal/RetryButton") != nullptr; }, 8));
    EXPECT_EQ(sim.prefs().get_int("Level_No"), 3);
    EXPECT_EQ(sim.prefs().get_int("_score_Required"), 7);
    EXPECT_EQ(sim.prefs().get_int("Best"), 2);
    EXPECT_EQ(sim.find("Canvas/EndPanal/Best")->get_component<engine::Text>()->text, "2");
}

TEST_F(HeartLine, FromLevelSixTheChainScrollsFaster) {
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
        float furthest = -1e9f, nearest = 1e9f;
        for (engine::Transform* child : sim.find("Generator")->transform().children()) {
            float x = child->game_object().get_component<ChallengeInfo>()->GetEndPos().x;
            furthest = std::max(furthest, x);
            nearest = std::min(nearest, x);
        }
        EXPECT_GT(furthest, 15) << "after " << second + 1 << " s";
        EXPECT_GT(nearest, -15 - 8) << "a passed piece goes within a frame or so";
    }
}

TEST_F(HeartLine, SoundStartsOnTogglesAndHomeGivesTheAppItsSoundBack) {
    load();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/SoundButton"));
    EXPECT_EQ(sim.prefs().get_int("Sound", -1), 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/SoundButton"));
    EXPECT_EQ(sim.prefs().get_int("Sound", -1), 1);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/SoundButton"));
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/HomeButton"));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "leaving muted must not silence the app";
    EXPECT_EQ(sim.prefs().get_int("Sound", -1), 0) << "the game's own setting stays";
}

TEST_F(HeartLine, AFadeToAMissingSceneGivesTheScreenBack) {
    load();
    levelgames::SceneFader::Fade("NoSuchScene", engine::Color(1, 0, 0, 1), 2);
    EXPECT_TRUE(levelgames::SceneFader::fading());
    sim.run(1);
    EXPECT_FALSE(levelgames::SceneFader::fading());
    EXPECT_EQ(sim.find("SceneFader"), nullptr);
    EXPECT_EQ(sim.scene(), "Game");
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/StartPanal/StartButton")) << "the screen takes taps again";
}

TEST(HeartLineEffects, TheCameraLagsAndSnapsOnLongFrames) {
    game::register_all();
    for (auto [frame, expected] : {std::pair{0.1, 5.0f}, std::pair{0.2, 10.0f}, std::pair{0.5, 10.0f}}) {
        engine::testing::Sim s{engine::testing::Sim::Options{.frame_time = frame}};
        auto& target = s.engine().create_object("Target");
        target.transform().set_position({10, 10, 0});
        auto& cam = s.engine().create_object("Cam");
        cam.transform().set_position({0, 0, -10});
        cam.add_component<CameraController>().target = engine::Ref<engine::Transform>(&target.transform());
        s.frames(1);
        EXPECT_NEAR(cam.transform().position().x, expected, 1e-4) << "frame " << frame;
        EXPECT_FLOAT_EQ(cam.transform().position().z, -10);
    }
}

TEST(HeartLineEffects, TheBackgroundStepIsTheDampedSpringFromRest) {
    for (float dt : {1 / 60.0f, 0.1f, 0.3f}) {
        float x = 2 * dt / 0.3f;
        float expected = 4 * (1 - (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x));
        EXPECT_FLOAT_EQ(BackgroundMoveScript::smooth_step(4, dt), expected);
        EXPECT_GT(BackgroundMoveScript::smooth_step(4, dt), 0);
        EXPECT_LT(BackgroundMoveScript::smooth_step(4, dt), 4);
    }
}

TEST(HeartLineEffects, NoiseDriftsSmoothlyWithinItsRange) {
    EXPECT_FLOAT_EQ(levelgames::perlin(3, 7), 0.5f);
    EXPECT_FLOAT_EQ(levelgames::perlin(1e30f, -1e30f), levelgames::perlin(1e30f, -1e30f));
    EXPECT_FLOAT_EQ(levelgames::perlin(NAN, 0), 0.5f);
    Noise slow(0.5f), fast(2);
    float last = slow.next(0), lastFast = fast.next(0);
    float lo = 1, hi = -1;
    for (int i = 0; i < 2000; ++i) {
        float v = slow.next(1 / 60.0f), f = fast.next(1 / 60.0f);
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 1);
        EXPECT_LT(std::abs(v - last), 0.05f) << "a smooth drift";
        EXPECT_LT(std::abs(f - lastFast), 0.2f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        last = v;
        lastFast = f;
    }
    EXPECT_GT(hi - lo, 0.3f) << "it does drift";
}

}  // namespace
