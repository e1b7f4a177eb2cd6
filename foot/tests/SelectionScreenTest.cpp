/*
 * Loads the level selection scene in the simulator and checks which levels are open, where the
 * paging strip stands and how a load that fails ends. The engine preferences are the shared state:
 * open() clears the level keys, writes the ones a test asks for and only then loads the scene, so
 * the screen starts from those keys alone. After that the tests let simulated time pass, press
 * arrows or levels, and read the result back from the scene's objects by path.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "foot/frame/SelectionScript.h"
#include "foot/tests/FootTestSupport.h"

namespace {

using FootSurgery_Module::PanelNavigation;
using FootSurgery_Module::SelectionScript;
using foottest::FootTest;

// googletest builds a new fixture object for each test, so booted_ starts false every time and a
// test boots once however often it calls open().
class FootSelection : public FootTest {
  protected:
    // The screen on these keys alone (the facade booted once).
    void open(const std::vector<std::pair<std::string, int>>& keys = {}) {
        if (!booted_) boot();
        booted_ = true;
        // Preferences outlast a scene load, so without this a later open() in the same test would
        // inherit keys: level 9 of one case would still be open in the next. Level 1 has no key to
        // clear.
        for (int k = 2; k <= 12; ++k) {
            engine::Prefs::current().delete_key("level_" + std::to_string(k) + "_unlock_Foot");
            engine::Prefs::current().delete_key("Surgery" + std::to_string(k));
        }
        for (auto& [key, value] : keys)
            engine::Prefs::current().set_int(key, value);
        // ASSERT_TRUE returns from the function it stands in, so a failed load ends open() and not
        // the calling test.
        ASSERT_TRUE(sim.load("SelectionScene_FootSurgery"));
        sim.frames(1);
    }
    std::string level(int k) { return "Canvas/LevelPanel/Level" + std::to_string(k); }
    // Open: its button answers, its face shows and its lock is gone.
    bool isOpen(int k) {
        // The two lookups below go by child order: child 0 is the face, child 1 the lock.
        engine::GameObject& button = object(level(k));
        bool face = button.transform().get_child(0)->game_object().active_self();
        bool lock = button.transform().get_child(1)->game_object().active_self();
        bool answers = button.get_component<engine::Button>()->interactable;
        // Face and button must agree and the lock must be their opposite. The check doesn't stop
        // the loop in openLevels(), so each half-open level is reported, and the button alone
        // decides the result.
        EXPECT_TRUE(face == answers && lock != answers) << "level " << k << " is half open";
        return answers;
    }
    std::set<int> openLevels() {
        std::set<int> out;
        for (int k = 1; k <= 12; ++k)
            if (isOpen(k)) out.insert(k);
        return out;
    }
    // Looked up at each call, so it follows the reload that open() makes.
    PanelNavigation& paging() { return component<PanelNavigation>("Canvas/LevelPanel"); }
    bool answers(const char* arrow) {
        return component<engine::Button>(std::string("Canvas/") + arrow).interactable;
    }
    bool booted_ = false;
};

TEST_F(FootSelection, EachLevelOpensByItsOwnKeyAndLevelFiveAtEveryStart) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> keys;
        std::set<int> open;
    };
    const Case cases[] = {
        {"a fresh install", {}, {1, 5}},
        {"level 9 without level 8", {{"level_9_unlock_Foot", 1}}, {1, 5, 9}},
        {"levels 2 and 3", {{"level_2_unlock_Foot", 1}, {"level_3_unlock_Foot", 1}}, {1, 2, 3, 5}},
        {"a key that is not 1", {{"level_4_unlock_Foot", 2}}, {1, 5}},
        {"every key", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto keys = c.keys;
        std::set<int> expected = c.open;
        // An empty set marks the case that uses all keys. It can't be mistaken for a real
        // expectation, because levels 1 and 5 are open in every case.
        if (c.open.empty()) {
            for (int k = 2; k <= 12; ++k)
                keys.push_back({"level_" + std::to_string(k) + "_unlock_Foot", 1});
            for (int k = 1; k <= 12; ++k)
                expected.insert(k);
        }
        open(keys);
        EXPECT_EQ(openLevels(), expected);
        // Except in the last case, which sets this key itself, open() has just deleted it, so the
        // 1 was written by the scene after loading.
        EXPECT_EQ(sim.prefs().get_int("level_5_unlock_Foot"), 1);
    }
}

TEST_F(FootSelection, ThePagingJumpsToTheNewestLevelUnlessAnArrowCameFirst) {
    // No level reached: page 0, the left arrow off.
    open();
    // A full second outlasts the 0.6 s wait for the jump, so page 0 here means that none came.
    sim.run(1);
    EXPECT_EQ(paging().selectedIndex(), 0);
    EXPECT_FALSE(answers("LeftArrow"));
    EXPECT_TRUE(answers("RightArrow"));

    // Every level reached: 0.7 s after the start the last page, the right arrow off.
    std::vector<std::pair<std::string, int>> marks;
    // Pages count from 0, so the newest mark, Surgery12, stands for index 11.
    for (int k = 2; k <= 12; ++k)
        marks.push_back({"Surgery" + std::to_string(k), 1});
    open(marks);
    // The three checks straddle two moments: at about 0.55 s nothing has moved, at 0.65 s the
    // index has jumped, and at 0.75 s the arrows have caught up.
    sim.run(0.55);
    EXPECT_EQ(paging().selectedIndex(), 0);
    sim.run(0.1);
    EXPECT_EQ(paging().selectedIndex(), 11);
    EXPECT_TRUE(answers("RightArrow"));  // the index moved, the arrows wait 0.1 s more
    sim.run(0.1);
    EXPECT_EQ(paging().selectedIndex(), 11);
    EXPECT_FALSE(answers("RightArrow"));
    EXPECT_TRUE(answers("LeftArrow"));

    // An arrow within 0.6 s of the start: the jump is off, the arrows go from page 0.
    open({{"Surgery2", 1}, {"Surgery3", 1}, {"Surgery4", 1}});
    // Marks up to Surgery4 would otherwise lead to index 3. Ending on 1 shows that the tap counted
    // and the jump didn't.
    sim.run(0.3);
    tap("Canvas/RightArrow");
    sim.run(1);
    EXPECT_EQ(paging().selectedIndex(), 1);
    EXPECT_TRUE(answers("LeftArrow"));
}

TEST_F(FootSelection, TheArrowsWalkEveryPageAndTheRightOneReachesOnePastTheLast) {
    open();
    sim.run(1);
    std::vector<bool> leftOn, rightOn;
    // Entry i describes the state on index i + 1. Calling Right() directly gets past page 11,
    // where the button itself is off; the thirteenth call finds the index already at 12.
    for (int i = 0; i < 13; ++i) {
        paging().Right();
        leftOn.push_back(answers("LeftArrow"));
        rightOn.push_back(answers("RightArrow"));
    }
    // Pages 1..10 both on; page 11 right off; past it (as the arrow's own bound allows) both on again, and
    // the index stops at 12.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(leftOn[i] && rightOn[i]) << "page " << i + 1;
    EXPECT_FALSE(rightOn[10]);
    EXPECT_TRUE(rightOn[11] && rightOn[12]);
    EXPECT_EQ(paging().selectedIndex(), 12);
    // The strip shows the last page there.
    sim.run(0.5);
    EXPECT_NEAR(object("Canvas/LevelPanel").transform().local_position().x, paging().positions.back(), 0.5);
    // Twelve calls bring the index from 12 to 0; the thirteenth shows that it stops there.
    for (int i = 0; i < 13; ++i)
        paging().Left();
    EXPECT_EQ(paging().selectedIndex(), 0);
    EXPECT_FALSE(answers("LeftArrow"));
}

TEST_F(FootSelection, ALevelWhoseSceneIsMissingIsLoggedAndTheScreenComesBack) {
    open();
    sim.run(1);
    // Taken beforehand so that only the sound of this click is counted.
    int taps = plays("FootTapOnWound");
    component<SelectionScript>("SelectionScript").SurgeryClicked("NoSuchLevel");
    EXPECT_EQ(plays("FootTapOnWound"), taps + 1);
    sim.frames(2);
    EXPECT_TRUE(active("Canvas/LoadingPanel"));
    sim.run(1.4);
    EXPECT_EQ(sim.scene(), "SelectionScene_FootSurgery");
    EXPECT_FALSE(active("Canvas/LoadingPanel"));
    bool logged = false;
    for (auto& e : sim.log())
        logged |= e.level == engine::LogLevel::Error && e.text.find("'NoSuchLevel'") != std::string::npos;
    EXPECT_TRUE(logged);
    // The start event goes out although the load fails, with "Level" put before the name passed to
    // SurgeryClicked.
    EXPECT_EQ(events("LevelProgression_FootHospital", "Started"),
              std::vector<std::string>{"LevelNoSuchLevel"});
    // The buttons answer again.
    tap("Canvas/RightArrow");
    EXPECT_EQ(paging().selectedIndex(), 1);
}

}  // namespace
