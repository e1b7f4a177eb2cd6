#include <gtest/gtest.h>

#include "engine/Reflection.h"
#include "engine/testing/Sim.h"
#include "game_registry.h"
#include "kit/FootSurgerySingleton.h"
#include "kit/MotherSingleton.h"
#include "kit/Singleton.h"

namespace {

class FrameManager : public Singleton<FrameManager> {};
class OtherManager : public Singleton<OtherManager> {};
class MotherManager : public Mother_Module::Singleton<MotherManager> {};
class FootManager : public FootSurgery_Module::Singleton<FootManager> {};

class SingletonBases : public ::testing::Test {
  protected:
    void SetUp() override {
        game::register_all();
        auto& r = engine::Registry::instance();
        r.add<FrameManager>("KitTest.FrameManager");
        r.add<OtherManager>("KitTest.OtherManager");
        r.add<MotherManager>("KitTest.MotherManager");
        r.add<FootManager>("FootSurgery_Module.FootManager");
    }
    engine::testing::Sim sim;
};

constexpr const char* kTwoManagers = R"({"objects": [
    {"name": "Hidden", "active": false, "components": [{"type": "KitTest.FrameManager"}]},
    {"name": "First", "components": [{"type": "KitTest.FrameManager"}, {"type": "KitTest.MotherManager"},
                                     {"type": "FootSurgery_Module.FootManager"}]},
    {"name": "Second", "components": [{"type": "KitTest.FrameManager"}]}]})";

TEST_F(SingletonBases, FindsFirstActiveObjectAndKeepsItUntilDestroyed) {
    EXPECT_FALSE(FrameManager::Instance());  // nothing loaded: empty, and nothing stored
    ASSERT_TRUE(sim.load_json(kTwoManagers));
    EXPECT_EQ(FrameManager::Instance()->name(), "First");
    EXPECT_EQ(MotherManager::Instance()->name(), "First");
    EXPECT_FALSE(OtherManager::Instance());  // each type has its own slot

    // A second object never takes over while the first lives, even when it is the only active one left.
    sim.find("First")->set_active(false);
    EXPECT_EQ(FrameManager::Instance()->name(), "First");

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

TEST_F(SingletonBases, FootBaseLogsEveryAccessWithoutAnObject) {
    const char* text =
        "An instance of FootSurgery_Module.FootManager is needed in the scene, but there is none.";
    EXPECT_FALSE(FootManager::Instance());
    EXPECT_FALSE(FootManager::Instance());
    int logged = 0;
    for (auto& e : sim.log())
        logged += e.text == text && e.level == engine::LogLevel::Error;
    EXPECT_EQ(logged, 2);

    ASSERT_TRUE(sim.load_json(kTwoManagers));
    sim.clear_log();
    EXPECT_EQ(FootManager::Instance()->name(), "First");
    EXPECT_EQ(FootManager::instance->name(), "First");  // the foot slot is public
    EXPECT_EQ(sim.errors(), 0);
}

}  // namespace
