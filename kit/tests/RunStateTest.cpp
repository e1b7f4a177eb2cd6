#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Ref.h"
#include "engine/testing/Sim.h"
#include "kit/MyUtils.h"
#include "kit/RunState.h"

namespace {

// A class of no hospital that carries values through a run as the game's classes do.
struct Carrier {
    struct RunValues {
        int step = 3;
        bool next = false;
        std::string patient = "Ann";
        std::vector<int> counts{1, 2};
        engine::Ref<engine::GameObject> kept;
    };
    inline static int& step = kit::RunState::of<RunValues>().step;
    inline static bool& next = kit::RunState::of<RunValues>().next;
    inline static std::string& patient = kit::RunState::of<RunValues>().patient;
    inline static std::vector<int>& counts = kit::RunState::of<RunValues>().counts;
    inline static engine::Ref<engine::GameObject>& kept = kit::RunState::of<RunValues>().kept;
};

TEST(RunState, AFreshGameStartsFromTheLaunchValues) {
    {
        engine::testing::Sim sim;
        Carrier::step = 9;
        Carrier::next = true;
        Carrier::patient = "Bo";
        Carrier::counts.push_back(7);
        ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Bank"}]})"));
        Carrier::kept = sim.find("Bank");
        ASSERT_TRUE(Carrier::kept);
    }
    engine::testing::Sim fresh;
    EXPECT_EQ(Carrier::step, 3);
    EXPECT_FALSE(Carrier::next);
    EXPECT_EQ(Carrier::patient, "Ann");
    EXPECT_EQ(Carrier::counts, (std::vector<int>{1, 2}));
    EXPECT_FALSE(Carrier::kept);
    // The statics still name the run's one copy: a write through one is seen through the state.
    Carrier::step = 5;
    EXPECT_EQ(kit::RunState::of<Carrier::RunValues>().step, 5);
}

// The wrapper reads a missing key as its fallback and a boolean as true only for exactly 1, whatever wrote
// it.
TEST(MyUtils, ReadsMissingKeysAsTheirFallbackAndBooleansOnlyAsOne) {
    engine::testing::Sim sim;
    EXPECT_EQ(kit::MyUtils::GetInt("missing", 4), 4);
    EXPECT_EQ(kit::MyUtils::GetString("missing", "Yes"), "Yes");
    EXPECT_FALSE(kit::MyUtils::HasKey("missing"));
    struct Case {
        int stored;
        bool reads;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        sim.prefs().set_int("flag", c.stored);
        EXPECT_EQ(kit::MyUtils::GetBool("flag"), c.reads) << c.stored;
    }
    kit::MyUtils::SetBool("flag", true);
    EXPECT_EQ(sim.prefs().get_int("flag"), 1);
    kit::MyUtils::DeleteKey("flag");
    EXPECT_FALSE(sim.prefs().has_key("flag"));
    EXPECT_EQ(kit::MyUtils::GetInt("flag", 7), 7);
}

}  // namespace
