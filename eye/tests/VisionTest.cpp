#include <set>
#include <string>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "eye/tests/EyeTestSupport.h"
#include "eye/vision/VisionLevel.h"
#include "eye/vision/WireJoining.h"

namespace {

class Vision : public eyetest::EyeTest {
  protected:
    void open(int level) {
        sim.assets().add_scene_text("ModeSelection", R"({"objects": []})");
        bootInto("GamePlay3", level);
        sim.frames(2);
    }
    eye::GamePlay3Manager& manager() { return component<eye::GamePlay3Manager>("EyeFrame"); }
    std::string picture(const std::string& path) {
        const engine::Sprite& s = component<engine::Image>(path).sprite;
        return s.empty() ? "" : s.name();
    }
    int writes(const std::string& key) { return static_cast<int>(sim.trace().find("key", key).size()); }
    bool anyUnlockWritten() {
        for (auto& e : sim.trace().entries())
            if (e.kind == "key" && e.name.ends_with("_unlock_Eye")) return true;
        return false;
    }
};

// Every turn shows three different numbers, exactly one of them the board's.
TEST_F(Vision, EachNumberTurnShowsThreeDifferentNumbersOneOfThemTheTarget) {
    open(4);
    EXPECT_TRUE(active("Canvas/NumberPanel"));
    for (int turn = 0; turn < 40; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const std::string target = manager().strOfCorrectNumberBtn;
        EXPECT_EQ(picture("Canvas/NumberPanel/Board"), "Board-" + target);
        std::set<std::string> shown;
        int targets = 0;
        for (int b = 1; b <= 3; ++b) {
            std::string n = picture("Canvas/NumberPanel/Button" + std::to_string(b));
            shown.insert(n);
            targets += n == target;
            EXPECT_GE(std::stoi(n), 1);
            EXPECT_LE(std::stoi(n), 10);
        }
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_EQ(targets, 1);
        EXPECT_EQ(manager().randomList.size(), 10u) << "the pool is full again between turns";
        manager().NewNumberTargetAssign();
    }
}

// A number answer is judged when its pop is over, against the target of that moment; a wrong one only
// sounds.
TEST_F(Vision, ANumberAnswerIsJudgedAfterItsPop) {
    open(4);
    sim.run(3.2);
    std::string right, wrong;
    for (int b = 1; b <= 3; ++b) {
        std::string path = "Canvas/NumberPanel/Button" + std::to_string(b);
        (picture(path) == manager().strOfCorrectNumberBtn ? right : wrong) = path;
    }
    ASSERT_TRUE(engine::testing::tap(sim, wrong));
    sim.run(0.7);
    EXPECT_EQ(manager().numberCount, 0);
    EXPECT_EQ(plays("EyePopout"), 1);
    ASSERT_TRUE(engine::testing::tap(sim, right));
    sim.run(0.5);
    EXPECT_EQ(manager().numberCount, 0);
    sim.run(0.15);
    EXPECT_EQ(manager().numberCount, 1);
}

// The numbers end at the eleventh right answer and the letters at the tenth; answers after the end change
// nothing: one path mark, one popup.
TEST_F(Vision, ChartsEndOnceAtTheirCount) {
    open(4);
    for (int answer = 1; answer <= 10; ++answer)
        manager().NextNumberTarget();
    sim.run(2);
    EXPECT_FALSE(manager().finished());
    manager().NextNumberTarget();
    EXPECT_TRUE(manager().finished());
    manager().NextNumberTarget();
    sim.run(1.6);
    EXPECT_TRUE(active("EyeFrame/LevelComplete"));
    EXPECT_EQ(engine::Prefs::current().get_int("level_5_unlock_Eye"), 1);
    sim.run(3);
    EXPECT_EQ(writes("level1"), 1);
    EXPECT_EQ(writes("level_5_unlock_Eye"), 1);
}

TEST_F(Vision, TheLettersEndAtTheTenthTarget) {
    open(5);
    sim.run(1.3);  // the panel at 0.4 s, the board's first target 0.76 s after it
    auto& board = component<eye::BoardAbcParent>("Canvas/AbcPanel");
    ASSERT_EQ(board.abcCount, 1);
    for (int target = 2; target <= 10; ++target)
        board.AbcTargetSet();
    EXPECT_FALSE(manager().finished());
    board.AbcTargetSet();
    EXPECT_TRUE(manager().finished());
    EXPECT_EQ(engine::Prefs::current().get_int("level_6_unlock_Eye"), 1);
}

// Before the board's first target the answer chosen for it has no picture; a tap on it is wrong, not right.
TEST_F(Vision, ALetterButtonWithoutAPictureIsNeverRight) {
    open(5);
    sim.run(0.5);
    ASSERT_TRUE(active("Canvas/AbcPanel"));
    std::string blank;
    for (int b = 1; b <= 3; ++b) {
        std::string path = "Canvas/AbcPanel/Button" + std::to_string(b);
        if (picture(path).empty()) blank = path;
    }
    ASSERT_FALSE(blank.empty()) << "the target's button should have no picture yet";
    // The scene-start fade still takes the taps here, so the button's click is called as its tap would.
    component<eye::AbcButton>(blank).ButtonClicked();
    EXPECT_EQ(component<eye::BoardAbcParent>("Canvas/AbcPanel").abcCount, 0);
    EXPECT_TRUE(sim.logged("Wrong Tap"));
}

class NoTestOfItsOwn : public Vision, public ::testing::WithParamInterface<int> {};

// Opened with a number it has no test for (the diagnosis's go-on keeps 2, the path's last eye step sets 9),
// the scene plays the number chart to its end and opens no level.
TEST_P(NoTestOfItsOwn, PlaysTheNumbersAndOpensNothing) {
    open(GetParam());
    EXPECT_TRUE(active("Canvas/NumberPanel"));
    for (int answer = 1; answer <= 11; ++answer)
        manager().NextNumberTarget();
    sim.run(1.6);
    EXPECT_TRUE(active("EyeFrame/LevelComplete"));
    EXPECT_FALSE(anyUnlockWritten());
}

INSTANTIATE_TEST_SUITE_P(Levels, NoTestOfItsOwn, ::testing::Values(2, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// A join holds from either half to its pair; a release anywhere else changes nothing; the sixth join ends the
// test.
TEST_F(Vision, WiresJoinByTheNamesOfTheirHalves) {
    open(6);
    sim.run(2.1);  // past the scene-start fade
    const std::string halves = "Canvas/WirePanel/Halves/";
    auto& wires = component<eye::WireManager>("Canvas/WirePanel");
    ASSERT_TRUE(engine::testing::drag(sim, halves + "3-1", halves + "2", 0.1f));
    EXPECT_EQ(wires.countDoneWireJoin, 0);
    EXPECT_TRUE(active(halves + "3-1"));
    ASSERT_TRUE(engine::testing::drag(sim, halves + "3-1", halves + "3", 0.1f));
    EXPECT_EQ(wires.countDoneWireJoin, 1);
    EXPECT_TRUE(active("Canvas/WirePanel/Wires/Wire3"));
    EXPECT_FALSE(active(halves + "3"));
    EXPECT_FALSE(active(halves + "3-1"));
    EXPECT_FALSE(active("Canvas/WirePanel/Wires/Wire2"));
    for (const char* pair : {"1", "2", "4", "5"})
        ASSERT_TRUE(engine::testing::drag(sim, halves + pair, halves + pair + "-1", 0.1f));
    EXPECT_FALSE(manager().finished());
    ASSERT_TRUE(engine::testing::drag(sim, halves + "6-1", halves + "6", 0.1f));
    EXPECT_EQ(wires.countDoneWireJoin, 6);
    EXPECT_TRUE(manager().finished());
}

}  // namespace
