/*
 * Checks the two sequences that end a level: the climbing bars that bring in the button, and the
 * way back to the next scene with its banner and ad requests. Both run as sequences on a plain
 * Counter in a small scene, while the test moves game time on and compares values and times.
 * Requests go through a recorder that writes into the fixture's log and takes the time from the
 * running game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Slider.h"
#include "kit/LevelEnd.h"
#include "kit/LevelEndServices.h"
#include "kit/tests/KitTestSupport.h"

namespace {

// The bars and buttons of a level end of no hospital, with a loading panel and a next scene.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]}, "components": [{"type": "Canvas"}],
   "children": [
    {"name": "Skill", "rect_transform": {"size": [200, 20]}, "components": [{"type": "Slider", "max_value": 10}]},
    {"name": "Dedication", "rect_transform": {"size": [200, 20]}, "components": [{"type": "Slider", "max_value": 5}]},
    {"name": "Done", "rect_transform": {"size": [80, 80]},
     "components": [{"type": "TweenScale", "enabled": false, "from": [0, 0, 0], "to": [1, 1, 1]}]},
    {"name": "Loading", "active": false, "rect_transform": {"size": [1280, 720]}},
    {"name": "Runner", "components": [{"type": "KitTest.Counter"}]}]}]})";

engine::testing::Sim* running = nullptr;

struct Asked {
    std::string what;
    float at;
};

// Overrides just the two requests checked here. It refers to the fixture's log, so it must not be
// called once the fixture is gone.
class Recording : public kit::LevelEndServices {
  public:
    explicit Recording(std::vector<Asked>& log) : log_(log) {}
    void hide_banner() override { log_.push_back({"banner", running->time()}); }
    void show_gated_ad() override { log_.push_back({"ad", running->time()}); }

  private:
    std::vector<Asked>& log_;
};

class KitLevelEnd : public kittest::KitTest {
  protected:
    void SetUp() override {
        // Registration comes before the install, since registering sets the app's own services and
        // would push the recorder out.
        KitTest::SetUp();
        running = &sim;
        kit::LevelEndServices::install(std::make_unique<Recording>(asked));
        sim.assets().add_scene_text("Hub", R"({"objects": []})");
        ASSERT_TRUE(sim.load_json(kScene));
        sim.frames(1);
    }
    void TearDown() override {
        game::register_all();
        running = nullptr;
    }
    engine::Behaviour& runner() { return component<kittest::Counter>("Canvas/Runner"); }
    // Goes through the canvas's transform because the panel starts inactive, and a lookup by path
    // from the game passes over inactive objects.
    engine::GameObject& loading() { return object("Canvas").transform().find("Loading")->game_object(); }
    std::vector<Asked> asked;
};

TEST_F(KitLevelEnd, TheBarsClimbInTurnStopAtTheirEndsAndThenBringTheButton) {
    auto& skill = component<engine::Slider>("Canvas/Skill");
    auto& dedication = component<engine::Slider>("Canvas/Dedication");
    auto& done = component<engine::TweenScale>("Canvas/Done");
    // The skill bar aims for 3 of 10; the dedication bar aims for 7 but ends at 5, its maximum.
    // The 0.3 is the wait before the first step, so nothing has moved at 0.25 s.
    runner().start_sequence(kit::climb_bars(&skill, 3, &dedication, 7, {0.3f, 0.001f, 0.001f}, &done));
    sim.run(0.25);
    EXPECT_EQ(skill.value(), 0) << "the bars wait first";
    sim.run(0.7);
    EXPECT_GE(skill.value(), 3);
    // The bar may pass its target by a small step, but by less than 0.1.
    EXPECT_LT(skill.value(), 3.1f);
    EXPECT_GT(dedication.value(), 0) << "the dedication bar climbs once the skill bar is there";
    sim.run(1);
    EXPECT_GE(dedication.value(), 5) << "a target past the end stops at the end";
    EXPECT_TRUE(done.enabled());
}

TEST_F(KitLevelEnd, TheRoadBackKeepsItsWaitsAndOrder) {
    const struct {
        const char* what;
        kit::Road road;
        float bannerAt, adAt;
    } cases[] = {
        {"banner after the first wait", {false, 0.5f, 2, 1}, 0.5f, 2.5f},
        {"banner first", {true, 0.5f, 1, 2}, 0, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before ended in Hub, so the scene with the runner and the panel has to be
        // loaded again.
        ASSERT_TRUE(sim.load_json(kScene));
        sim.frames(1);
        asked.clear();
        float start = sim.time();
        runner().start_sequence(kit::road_back(c.road, &loading(), "Hub"));
        // No frame has passed yet: the panel must come on as the sequence starts, ahead of the
        // first wait.
        EXPECT_TRUE(loading().active_self());
        sim.until([&] { return sim.scene() == "Hub"; }, 5);
        EXPECT_NEAR(sim.time() - start, c.road.beforeHide + c.road.beforeAd + c.road.afterAd, 0.05f);
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].what, "banner");
        EXPECT_NEAR(asked[0].at - start, c.bannerAt, 0.05f);
        EXPECT_EQ(asked[1].what, "ad");
        EXPECT_NEAR(asked[1].at - start, c.adAt, 0.05f);
    }
}

}  // namespace
