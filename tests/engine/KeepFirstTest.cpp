/*
 * Checks that a component which may exist only once keeps its first instance across scene loads,
 * and that later copies are removed before they start. OneBank calls engine::keep_first from Awake
 * with a static reference shared by its instances; the tests load scenes that each bring a bank
 * and then look at which one is kept, which labels started and what is left of the copies. Both
 * ways of handling a duplicate run through the same tests. The shared statics are reset around
 * each test.
 */
#include "engine/KeepFirst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "engine/testing/Sim.h"

namespace {

using engine::Duplicate;
using engine::testing::Sim;

std::vector<std::string>& starts() {
    static std::vector<std::string> s;
    return s;
}

// A bank that must exist once, the way the sound banks and service objects use the helper.
class OneBank : public engine::Behaviour {
  public:
    // Shared by the instances, so it outlives any scene. It reads as empty again once the bank it
    // points to has been destroyed, which lets the next bank take its place.
    inline static engine::Ref<OneBank> kept;
    inline static Duplicate duplicate = Duplicate::DestroyObject;
    std::string label;

    // Has to happen in Awake: a copy is then turned away before its Start would run.
    void Awake() override { engine::keep_first(kept, *this, duplicate); }
    void Start() override { starts().push_back(label); }
};

// The label is pasted into the JSON as it is, so it must not contain quotes or backslashes.
std::string bankScene(const std::string& label) {
    return R"({"objects": [{"name": "Bank", "components": [{"type": "Test.OneBank", "label": ")" + label +
           R"("}]}, {"name": "Floor"}]})";
}

class KeepFirst : public ::testing::TestWithParam<Duplicate> {
  protected:
    KeepFirst() {
        // The scene text names the component by this string, so the type must be registered before
        // a scene is loaded.
        engine::Registry::instance().add<OneBank>("Test.OneBank").field("label", &OneBank::label);
        OneBank::kept = nullptr;
        OneBank::duplicate = GetParam();
        starts().clear();
    }
    ~KeepFirst() override { OneBank::kept = nullptr; }

    void enter(const std::string& label) {
        ASSERT_TRUE(sim.load_json(bankScene(label), label));
        // Enough for a new bank to start and for the removal of a copy to take effect.
        sim.frames(2);
    }
    // Every object named Bank, the running scene's first.
    std::vector<engine::GameObject*> banks() {
        std::vector<engine::GameObject*> out;
        sim.engine().for_each_object([&](engine::GameObject& o) {
            if (o.name() == "Bank") out.push_back(&o);
        });
        return out;
    }

    Sim sim;
};

TEST_P(KeepFirst, TheFirstBankOutlivesSceneLoadsAndLaterCopiesNeverStart) {
    enter("first");
    enter("second");
    enter("third");

    ASSERT_TRUE(OneBank::kept);
    EXPECT_EQ(OneBank::kept->label, "first");
    EXPECT_TRUE(OneBank::kept->game_object().persistent());
    EXPECT_EQ(starts(), std::vector<std::string>{"first"});
    // The later copies are gone under either setting; only what happens to their objects differs.
    EXPECT_EQ(sim.engine().find_objects_of_type<OneBank>().size(), 1u);

    std::vector<engine::GameObject*> left = banks();
    if (GetParam() == Duplicate::DestroyObject) {
        EXPECT_EQ(left.size(), 1u) << "the copy's object is gone";
    } else {
        // The kept bank's object and the one from the third scene. The second scene's object was
        // not persistent and went away with its scene.
        ASSERT_EQ(left.size(), 2u) << "the copy's object stays, without the component";
        EXPECT_FALSE(left[0]->persistent());
        EXPECT_EQ(left[0]->get_component<OneBank>(), nullptr);
    }
}

TEST_P(KeepFirst, OnceTheKeptBankIsGoneTheNextOneTakesOver) {
    enter("first");
    engine::destroy(&OneBank::kept->game_object());
    // The destruction completes at the end of this frame. Without it the second bank would still
    // find the first one kept.
    sim.frames(1);
    enter("second");

    ASSERT_TRUE(OneBank::kept);
    EXPECT_EQ(OneBank::kept->label, "second");
    EXPECT_TRUE(OneBank::kept->game_object().persistent());
    EXPECT_EQ(starts(), (std::vector<std::string>{"first", "second"}));
}

INSTANTIATE_TEST_SUITE_P(Duplicates, KeepFirst,
                         ::testing::Values(Duplicate::DestroyObject, Duplicate::RemoveComponent),
                         [](const ::testing::TestParamInfo<Duplicate>& info) {
                             return info.param == Duplicate::DestroyObject ? "DestroyObject"
                                                                           : "RemoveComponent";
                         });

}  // namespace
