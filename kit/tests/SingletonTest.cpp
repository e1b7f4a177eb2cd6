/*
 * Checks that a singleton's instance is looked up in the loaded scene on demand and then held.
 * SetUp registers two test managers by name so that a JSON scene can create them, and the tests
 * compare which object Instance() yields. The answer depends on what happened between calls: a
 * lookup skips the inactive manager, the found one is held while it lives, and destroying it or
 * loading another scene leads to a new lookup.
 */
#include <gtest/gtest.h>

#include "engine/Reflection.h"
#include "engine/testing/Sim.h"
#include "game/game_registry.h"
#include "kit/Singleton.h"

namespace {

class FrameManager : public kit::Singleton<FrameManager> {};
class OtherManager : public kit::Singleton<OtherManager> {};

class SingletonBases : public ::testing::Test {
  protected:
    void SetUp() override {
        game::register_all();
        auto& r = engine::Registry::instance();
        r.add<FrameManager>("KitTest.FrameManager");
        r.add<OtherManager>("KitTest.OtherManager");
    }
    engine::testing::Sim sim;
};

constexpr const char* kTwoManagers = R"({"objects": [
    {"name": "Hidden", "active": false, "components": [{"type": "KitTest.FrameManager"}]},
    {"name": "First", "components": [{"type": "KitTest.FrameManager"}]},
    {"name": "Second", "components": [{"type": "KitTest.FrameManager"}]}]})";

TEST_F(SingletonBases, FindsFirstActiveObjectAndKeepsItUntilDestroyed) {
    EXPECT_FALSE(FrameManager::Instance());  // nothing loaded: empty, and nothing stored
    ASSERT_TRUE(sim.load_json(kTwoManagers));
    EXPECT_EQ(FrameManager::Instance()->name(), "First");
    EXPECT_FALSE(OtherManager::Instance());  // each type has its own slot

    // A second object never takes over while the first lives, even when it is the only active one left.
    sim.find("First")->set_active(false);
    EXPECT_EQ(FrameManager::Instance()->name(), "First");

    // First is inactive here, so it is reached by its place among the roots: Hidden is 0, First is
    // 1 and Second is 2.
    engine::destroy(sim.engine().scene_roots()[1]);
    sim.frames(1);
    EXPECT_EQ(FrameManager::Instance()->name(), "Second");
}

TEST_F(SingletonBases, LooksAgainAfterASceneChange) {
    ASSERT_TRUE(sim.load_json(kTwoManagers));
    EXPECT_EQ(FrameManager::Instance()->name(), "First");
    ASSERT_TRUE(sim.load_json(
        R"({"objects": [{"name": "Next", "components": [{"type": "KitTest.FrameManager"}]}]})"));
    EXPECT_EQ(FrameManager::Instance()->name(), "Next");
}

TEST_F(SingletonBases, UsingAnEmptyInstanceFailsLikeAMissingObject) {
    EXPECT_THROW(FrameManager::Instance()->name(), engine::MissingReference);
}

}  // namespace
