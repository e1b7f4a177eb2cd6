/*
 * Checks how a level menu turns stored keys into open and locked buttons, and how a strip of pages
 * limits its steps. The button tests write keys into the prefs, let show() walk a list of buttons,
 * then read each button's state back as four digits. The key patterns and the page strip are plain
 * values, tested without a game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "kit/LevelSelect.h"
#include "kit/tests/KitTestSupport.h"

namespace {

using Look = kit::LevelButtons::Look;

TEST(UnlockKeys, ALevelsKeyIsItsPatternAndLevelTwoMayCarryTheDigitOne) {
    const kit::UnlockKeys plain{"Injectionlevel_", "_unlock"};
    // The flag touches level 2 alone: its key carries a 1, while level 3 keeps its own number.
    const kit::UnlockKeys quirk{"level_", "_unlock_Eye", true};
    EXPECT_EQ(plain.of(2), "Injectionlevel_2_unlock");
    EXPECT_EQ(plain.of(8), "Injectionlevel_8_unlock");
    EXPECT_EQ(quirk.of(2), "level_1_unlock_Eye");
    EXPECT_EQ(quirk.of(3), "level_3_unlock_Eye");
    EXPECT_EQ((kit::UnlockKeys{"gameplay-", ""}.of(0)), "gameplay-0");
}

// Four level buttons of no hospital, each with an open face (child 0) and a lock mark (child 1); the fourth
// is missing from the list.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]}, "components": [{"type": "Canvas"}],
   "children": [
    {"name": "L1", "rect_transform": {"size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Face", "active": false, "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
                  {"name": "Lock", "active": false}]},
    {"name": "L2", "rect_transform": {"size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Face", "active": false, "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
                  {"name": "Lock", "active": false}]},
    {"name": "L3", "rect_transform": {"size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Face", "active": false, "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
                  {"name": "Lock", "active": false}]}]}]})";

// Shares its name with the class under test, so the tests must write kit::LevelButtons to reach
// that one.
class LevelButtons : public kittest::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        ASSERT_TRUE(sim.load_json(kScene));
        sim.frames(1);
    }
    // The pointers belong to the loaded scene, so the list is built anew after each load. The null
    // at the end stands for a level without a button.
    std::vector<engine::GameObject*> buttons() {
        return {&object("Canvas/L1"), &object("Canvas/L2"), &object("Canvas/L3"), nullptr};
    }
    // Sets the outer buttons alone; the button on each face keeps the scene's false.
    void set_all_taps(bool on) {
        for (const char* b : {"Canvas/L1", "Canvas/L2", "Canvas/L3"})
            component<engine::Button>(b).interactable = on;
    }
    // Per button: taps, face on, lock on, the face's own taps ("1101").
    std::string state(const char* path) {
        engine::GameObject& button = object(path);
        engine::GameObject& face = button.transform().get_child(0)->game_object();
        engine::GameObject& lock = button.transform().get_child(1)->game_object();
        auto bit = [](bool b) { return b ? '1' : '0'; };
        // The braces build a string from four characters, in the order taps, face, lock, face
        // taps.
        return {bit(button.get_component<engine::Button>()->interactable), bit(face.active_self()),
                bit(lock.active_self()), bit(face.get_component<engine::Button>()->interactable)};
    }
};

// Level 2 has its key and level 3 has none. LockMark starts with taps on, so the locked level
// loses its taps and shows the mark, giving 0010. The other looks start with taps off and add to
// the open level: 1000 for taps, 1100 with the face shown, 1001 with the face's own taps.
TEST_F(LevelButtons, EachLookShowsOpenAndLockedLevelsAsItsSceneWants) {
    const struct {
        Look look;
        bool drawnOpen;
        const char* level2;  // open by its key
        const char* level3;  // locked
    } cases[] = {
        {Look::LockMark, true, "1000", "0010"},
        {Look::Open, false, "1000", "0000"},
        {Look::OpenFace, false, "1100", "0000"},
        {Look::OpenWithChild, false, "1001", "0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        ASSERT_TRUE(sim.load_json(kScene));
        sim.frames(1);
        // Sets the state the scene is drawn in. Level 1 lies outside the walk from 2 to 4, so its
        // button must still show this value afterwards.
        set_all_taps(c.drawnOpen);
        engine::Prefs::current().set_int("lvl_2", 1);
        // Level 4 has a key but no button: it is skipped, and it is still the highest open level.
        engine::Prefs::current().set_int("lvl_4", 1);
        // With a shift of 0, level n sits on button n - 1 of the list: level 2 on index 1 and
        // level 4 on index 3, which is null.
        int highest = kit::LevelButtons({"lvl_", ""}, 2, 4, 0, c.look).show(buttons());
        EXPECT_EQ(highest, 4);
        EXPECT_EQ(state("Canvas/L2"), c.level2);
        EXPECT_EQ(state("Canvas/L3"), c.level3);
        EXPECT_EQ(state("Canvas/L1"), std::string(c.drawnOpen ? "1" : "0") + "000")
            << "level 1 carries no key";
        // Taken out again so that each case sets its keys from nothing.
        engine::Prefs::current().delete_key("lvl_2");
        engine::Prefs::current().delete_key("lvl_4");
    }
}

// A shift of 1 puts level 0 on index 0 and level 2 on index 2, so L1 and L3 open and L2 stays
// shut. Levels 4 to 9 would fall past the end of the four-entry list, and the walk must stop
// there.
TEST_F(LevelButtons, ShiftedLevelsStartAtZeroAndTheListEndsTheWalk) {
    engine::Prefs::current().set_int("gameplay-0", 1);
    engine::Prefs::current().set_int("gameplay-2", 1);
    set_all_taps(false);
    // Levels 0 to 9 on buttons 0 to 9: the walk stops after the fourth button.
    EXPECT_EQ(kit::LevelButtons({"gameplay-", ""}, 0, 9, 1, Look::Open).show(buttons()), 2);
    EXPECT_EQ(state("Canvas/L1"), "1000");
    EXPECT_EQ(state("Canvas/L2"), "0000");
    EXPECT_EQ(state("Canvas/L3"), "1000");
    // With no key set the result is 1, the level just below the first one walked, and not 0.
    EXPECT_EQ(kit::LevelButtons({"none_", ""}, 2, 3).show(buttons()), 1) << "none open";
}

// Four pages of 800 sit at 0, -800, -1600 and -2400. A step is allowed when it lands on one of
// these: from -1600 it reaches -2400, but from -2400 it would reach -3200, and from 0 back it
// would reach 800.
TEST(PageStrip, StepsStayOnTheStrip) {
    const kit::PageStrip pages{800, 4};
    EXPECT_TRUE(pages.may_step(0, -800));
    EXPECT_TRUE(pages.may_step(-1600, -800));
    EXPECT_FALSE(pages.may_step(-2400, -800));
    EXPECT_FALSE(pages.may_step(0, 800));
    EXPECT_TRUE(pages.may_step(-800, 800));
}

}  // namespace
