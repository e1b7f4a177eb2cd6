/*
 * Checks which patient face or character is active after a message or a scene load. The expression
 * tests send a message and look at once, without running a frame, so the switch has to happen
 * inside the call. The character tests load a picking screen and then a showing screen, which
 * share the choice only through the "RandomChar" preference. That value has to be in place before
 * the showing screen loads, because the choice is applied during the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Prefs.h"
#include "engine/testing/Sim.h"
#include "game/game_registry.h"
#include "kit/SelectRandomCharacter.h"
#include "kit/tests/Fixtures.h"

namespace {

class Faces : public ::testing::Test {
  protected:
    void SetUp() override { game::register_all(); }
    // Relies on find() passing over inactive objects, so a null result covers both an object that
    // is switched off and one that does not exist.
    bool active(const char* path) { return sim.find(path) != nullptr; }
    engine::testing::Sim sim;
};

TEST_F(Faces, ThreeFaceSwitchShowsOneFace) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Patient",
        "components": [{"type": "CharacterControllerScript",
                        "characterExpressions": [{"ref": "Patient/N"}, {"ref": "Patient/H"}, {"ref": "Patient/P"}]}],
        "children": [{"name": "N"}, {"name": "H", "active": false}, {"name": "P", "active": false}]}]})"));
    engine::GameObject* patient = sim.find("Patient");
    struct Case {
        const char* message;
        bool n, h, p;
    };
    // The cases run on one scene without a reload, so each starts from the face the last one left:
    // N to P, P to N, N to H, then H to P. The list order in the scene is N, H, P.
    for (Case c : {Case{"Pain", false, false, true}, Case{"Normal", true, false, false},
                   Case{"Happy", false, true, false}, Case{"Pain", false, false, true}}) {
        patient->send_message(c.message);
        EXPECT_EQ(active("Patient/N"), c.n) << c.message;
        EXPECT_EQ(active("Patient/H"), c.h) << c.message;
        EXPECT_EQ(active("Patient/P"), c.p) << c.message;
    }
}

// The list has one entry where the switch works with three. The face that exists must still come
// on, and the absent ones must show up as at least one logged error.
TEST_F(Faces, MissingFaceStopsTheSwitchWithALoggedErrorNotACrash) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Patient",
        "components": [{"type": "CharacterControllerScript", "characterExpressions": [{"ref": "Patient/N"}]}],
        "children": [{"name": "N", "active": false}]}]})"));
    sim.find("Patient")->send_message("Normal");
    EXPECT_TRUE(active("Patient/N"));
    EXPECT_GE(sim.errors(), 1);
}

const std::string& kPickScreen = kittest::fixture("kit/faces/pick", R"({"objects": [
    {"name": "Picker", "components": [{"type": "SelectRandomCharacter",
        "characters": [{"ref": "A"}, {"ref": "B"}, {"ref": "C"}]}]},
    {"name": "A", "active": false}, {"name": "B", "active": false}, {"name": "C", "active": false}]})");

const std::string& kShowScreen = kittest::fixture("kit/faces/show", R"({"objects": [
    {"name": "Shower", "components": [{"type": "EnableCharacter", "characters": [{"ref": "A"}, {"ref": "B"}, {"ref": "C"}]}]},
    {"name": "A", "active": false}, {"name": "B", "active": false}, {"name": "C", "active": false}]})");

TEST_F(Faces, RandomPatientIsShownAgainOnTheNextScreen) {
    const char* names[] = {"A", "B", "C"};
    bool seen[3] = {};
    // Thirty rounds make a missed character very unlikely: with even, independent picks the chance
    // is about 3 * (2/3)^30, or 1 in 60,000.
    for (int run = 0; run < 30; ++run) {
        ASSERT_TRUE(sim.load_json(kPickScreen));
        int index = sim.find("Picker")->get_component<kit::SelectRandomCharacter>()->index;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen[index] = true;
        // The default of -1 cannot equal a valid index, so a preference that was not written fails
        // here.
        EXPECT_EQ(sim.prefs().get_int("RandomChar", -1), index);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(active(names[i]), i == index);
        ASSERT_TRUE(sim.load_json(kShowScreen));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(active(names[i]), i == index);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(Faces, ShowScreenEdgeCases) {
    struct Case {
        int stored;  // -1: never written
        const char* shown;
    };
    // With nothing stored the first character shows, 2 picks the third, and 7 lies past the end of
    // the three and falls back to the first.
    for (Case c : {Case{-1, "A"}, Case{2, "C"}, Case{7, "A"}}) {
        // Clears the value of the case before, so that -1 really means an absent key.
        sim.prefs().delete_all();
        if (c.stored >= 0) sim.prefs().set_int("RandomChar", c.stored);
        ASSERT_TRUE(sim.load_json(kShowScreen));
        EXPECT_TRUE(active(c.shown)) << c.stored;
        EXPECT_EQ(active("A") + active("B") + active("C"), 1) << c.stored;
    }
}

TEST_F(Faces, OnePatientAlwaysPicksTheFirstAndAnEmptyListPicksNothing) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Picker", "components": [{"type": "SelectRandomCharacter", "characters": [{"ref": "A"}]}]},
        {"name": "A", "active": false}]})"));
    EXPECT_TRUE(active("A"));
    EXPECT_EQ(sim.prefs().get_int("RandomChar", -1), 0);
    // 5 differs from the 0 written just above, so finding it unchanged after the load proves that
    // an empty list writes nothing.
    sim.prefs().set_int("RandomChar", 5);
    ASSERT_TRUE(sim.load_json(
        R"({"objects": [{"name": "Picker", "components": [{"type": "SelectRandomCharacter"}]}]})"));
    EXPECT_EQ(sim.prefs().get_int("RandomChar"), 5);
    EXPECT_EQ(sim.errors(), 0);
}

}  // namespace
