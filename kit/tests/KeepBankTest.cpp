#include <gtest/gtest.h>

#include <string>

#include "engine/Reflection.h"
#include "engine/testing/Sim.h"
#include "game/game_registry.h"
#include "kit/KeepBank.h"

namespace {

// A bank of no hospital: it counts how often it was switched on.
class Bank : public engine::Behaviour {
  public:
    inline static engine::Ref<Bank> kept;
    int switchedOn = 0;
    void Awake() override { kit::keep_bank(kept, *this); }
    void OnEnable() override { ++switchedOn; }
};

class KeepBank : public ::testing::Test {
  protected:
    void SetUp() override {
        game::register_all();
        engine::Registry::instance().add<Bank>("KitTest.Bank");
        Bank::kept.reset();
    }
    int banks() { return static_cast<int>(sim.engine().find_objects_of_type<Bank>(true).size()); }
    engine::testing::Sim sim;
};

constexpr const char* kScene = R"({"objects": [{"name": "Bank", "components": [{"type": "KitTest.Bank"}]}]})";
constexpr const char* kOtherHospital = R"({"objects": [{"name": "Elsewhere"}]})";

TEST_F(KeepBank, TheFirstBankLivesOnAndALaterCopyGoes) {
    ASSERT_TRUE(sim.load_json(kScene, "One"));
    Bank* first = Bank::kept.get();
    ASSERT_TRUE(first);
    ASSERT_TRUE(sim.load_json(kOtherHospital, "Two"));
    ASSERT_TRUE(sim.load_json(kScene, "Three"));
    sim.frames(1);
    EXPECT_EQ(Bank::kept.get(), first);
    EXPECT_EQ(banks(), 1);
    EXPECT_EQ(first->switchedOn, 1);  // never switched off, so never switched on again
}

TEST_F(KeepBank, ACopyThatFindsTheKeptBankSwitchedOffSwitchesItOnBeforeItGoes) {
    ASSERT_TRUE(sim.load_json(kScene, "One"));
    Bank* first = Bank::kept.get();
    // Another hospital silences it while it runs.
    ASSERT_TRUE(sim.load_json(kOtherHospital, "Two"));
    first->game_object().set_active(false);
    ASSERT_TRUE(sim.load_json(kScene, "Three"));
    // Already on for whatever the new scene's own components look up as they start.
    EXPECT_TRUE(first->game_object().active_self());
    EXPECT_EQ(engine::find_object_of_type<Bank>(), first);
    sim.frames(1);
    EXPECT_EQ(banks(), 1);
    EXPECT_EQ(first->switchedOn, 2);
}

}  // namespace
