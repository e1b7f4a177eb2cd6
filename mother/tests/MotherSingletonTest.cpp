/*
 * Checks that the module's singleton base finds a live manager in the scene, and moves on to
 * another when that one is destroyed. A manager built on the kit's base stands beside it to show
 * that the two do not share an instance.
 */
#include <gtest/gtest.h>

#include "engine/Reflection.h"
#include "kit/Singleton.h"
#include "kit/tests/KitTestSupport.h"
#include "mother/MotherSingleton.h"

namespace {

class FrameManager : public kit::Singleton<FrameManager> {};
class MotherManager : public Mother_Module::Singleton<MotherManager> {};

class MotherSingleton : public kittest::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // Scene text names components by these strings, so both types must be registered before
        // the test loads its scene.
        auto& r = engine::Registry::instance();
        r.add<FrameManager>("MotherTest.FrameManager");
        r.add<MotherManager>("MotherTest.MotherManager");
    }
};

TEST_F(MotherSingleton, FindsItsManagerLikeTheFrameBaseInASlotOfItsOwn) {
    EXPECT_FALSE(MotherManager::Instance());
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Frame", "components": [{"type": "MotherTest.FrameManager"}]},
        {"name": "First", "components": [{"type": "MotherTest.MotherManager"}]},
        {"name": "Second", "components": [{"type": "MotherTest.MotherManager"}]}]})"));
    EXPECT_EQ(MotherManager::Instance()->name(), "First");
    EXPECT_EQ(FrameManager::Instance()->name(), "Frame");
    // Root 1 is First, as the roots follow the order of the JSON: Frame, First, Second. The frame
    // run afterwards lets the destruction take effect before the lookup is repeated.
    engine::destroy(sim.engine().scene_roots()[1]);
    sim.frames(1);
    EXPECT_EQ(MotherManager::Instance()->name(), "Second");
}

}  // namespace
