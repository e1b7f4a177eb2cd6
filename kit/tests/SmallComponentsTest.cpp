/*
 * Runs small components in simulated scenes and checks what they do to their objects over time.
 * The component types have to be registered in SetUp before a load, since the scenes name them as
 * strings. A test then advances the simulation by seconds or frames and looks the objects up by
 * name. Elapsed time adds up within a test, so later checks depend on the earlier runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/testing/Sim.h"
#include "game/game_registry.h"
#include "kit/tests/Fixtures.h"

namespace {

const std::string& kSpinners = kittest::fixture("kit/power-up", R"({"objects": [
        {"name": "Fwd", "components": [{"type": "PowerUp"}]},
        {"name": "Back", "components": [{"type": "PowerUp", "rotationSpeed": 90, "reverse": true}]}]})");

const std::string& kKeeper = kittest::fixture(
    "kit/dont-destroy",
    R"({"objects": [{"name": "Keeper", "components": [{"type": "Injection_Module.DontDestroy"}]},
                                              {"name": "Plain"}]})");

const std::string& kMarkers = kittest::fixture("kit/markers", R"({"objects": [{"name": "M", "components": [
        {"type": "DragHint"}, {"type": "DragHintRect"}, {"type": "FillLoading"}, {"type": "TapHintScript"},
        {"type": "TapHintScriptRect"}, {"type": "ReferencedFrom"}, {"type": "WorkForMe"},
        {"type": "TesttubeMechanism"}, {"type": "LearpTowards"}, {"type": "FollowMe"}]}]})");

class SmallComponents : public ::testing::Test {
  protected:
    void SetUp() override { game::register_all(); }
    engine::testing::Sim sim;
};

TEST_F(SmallComponents, PowerUpSpinsByFrameTimeEitherWay) {
    ASSERT_TRUE(sim.load_json(kSpinners));
    sim.run(0.5);
    float fwd = sim.find("Fwd")->transform().local_euler_angles().z;
    float back = sim.find("Back")->transform().local_euler_angles().z;
    // 49.5 degrees in 0.5 s is 99 degrees a second, the speed used when the scene gives none.
    EXPECT_NEAR(fwd, 49.5f, 0.1f);
    // 90 degrees a second for 0.5 s in reverse gives -45, which may also read as 315; adding 360
    // and taking the remainder turns both into 315.
    EXPECT_NEAR(std::fmod(back + 360.0f, 360.0f), 315.0f, 0.1f);
}

TEST_F(SmallComponents, DestoryMeRemovesItsObjectOrTheNamedOneAfterItsDelay) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Self", "components": [{"type": "DestoryMe"}]},
        {"name": "Remote", "components": [{"type": "DestoryMe", "myObject": {"ref": "Target"}, "WaitForSeconds": 0.5}]},
        {"name": "Target"},
        {"name": "Later", "components": [{"type": "DestoryMe", "enabled": false, "WaitForSeconds": 0.2}]}]})"));
    // 0.6 s is past Remote's 0.5 s delay: the referenced Target goes while Remote, which carries
    // the component, stays.
    sim.run(0.6);
    EXPECT_EQ(sim.find("Target"), nullptr);
    EXPECT_NE(sim.find("Remote"), nullptr);
    EXPECT_NE(sim.find("Self"), nullptr);
    sim.run(1.5);
    EXPECT_EQ(sim.find("Self"), nullptr);

    // A disabled one counts from the moment it is first enabled.
    EXPECT_NE(sim.find("Later"), nullptr);
    // 2.1 s have passed by now, so a 0.2 s delay counted from the load would be long over. After
    // enabling, 0.1 s is too early and 0.3 s is past it.
    sim.find("Later")->get_component<engine::Behaviour>()->set_enabled(true);
    sim.run(0.1);
    EXPECT_NE(sim.find("Later"), nullptr);
    sim.run(0.2);
    EXPECT_EQ(sim.find("Later"), nullptr);
}

TEST_F(SmallComponents, DontDestroyKeepsItsObjectAcrossSceneLoads) {
    ASSERT_TRUE(sim.load_json(kKeeper));
    sim.frames(1);
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Next"}]})"));
    EXPECT_NE(sim.find("Keeper"), nullptr);
    EXPECT_EQ(sim.find("Plain"), nullptr);
}

TEST_F(SmallComponents, MarkersCanBePlacedInScenes) {
    ASSERT_TRUE(sim.load_json(kMarkers));
    sim.frames(2);
    EXPECT_EQ(sim.errors(), 0);
}

}  // namespace
