/*
 * Covers the laboratory: the blood group table, the report and tubes built from it, the microscope
 * lens under a held stick, and the germs the lens may lock onto. The table, lens and germ tests
 * call static functions or a plain LensBounds with a bare Transform, so they need no scene. Only
 * the InjectionBloodLab test loads the real scene, where it checks that the drawn group, the
 * report text and the visible results agree with one another.
 */
#include <cmath>
#include <set>
#include <string>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "injection/blooddraw/LabTools.h"
#include "injection/blooddraw/Microscope.h"
#include "injection/frame/StaticVariables.h"
#include "injection/tests/InjectionTestSupport.h"

namespace {

using Injection_Module::GameManagerScript;
using Injection_Module::LensBounds;
using Injection_Module::maskCollideWithGerms;
using Injection_Module::StaticVariables;

// ---- blood groups

struct GroupCase {
    int first, second;
    const char* text;
    // A set, so the order of num1 and num2 does not matter.
    std::set<int> marks;
};

class InjectionBloodGroup : public ::testing::TestWithParam<GroupCase> {};

TEST_P(InjectionBloodGroup, EachDrawPairNamesItsGroupAndItsMarks) {
    const GroupCase& c = GetParam();
    const GameManagerScript::Group* g = GameManagerScript::group(c.first, c.second);
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->text, c.text);
    std::set<int> marks;
    // -1 marks an unused slot and is left out, which lets a group have a single mark.
    for (int m : {g->num1, g->num2})
        if (m != -1) marks.insert(m);
    EXPECT_EQ(marks, c.marks);
}

// A first draw of 1 gives one mark equal to the second draw; a first draw of 2 gives two marks.
INSTANTIATE_TEST_SUITE_P(Groups, InjectionBloodGroup,
                         ::testing::Values(GroupCase{1, 0, "A+", {0}}, GroupCase{1, 1, "B+", {1}},
                                           GroupCase{1, 2, "AB+", {2}}, GroupCase{2, 0, "B-", {0, 2}},
                                           GroupCase{2, 1, "O+", {0, 1}}, GroupCase{2, 2, "A-", {1, 2}}),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             std::string n = info.param.text;
                             // Test names may not contain plus or minus signs. They are replaced,
                             // not dropped, since A+ and A- would otherwise both be named A: they
                             // become AP and AN.
                             for (char& ch : n)
                                 ch = ch == '+' ? 'P' : ch == '-' ? 'N' : ch;
                             return n;
                         });

TEST(InjectionBloodGroupDraw, DrawsOutsideTheTableHaveNoGroup) {
    // The first draw must be 1 or 2 and the second 0 to 2. The pairs step outside on either side,
    // and the answer is null instead of a neighbouring entry.
    for (auto [first, second] : {std::pair{0, 0}, {3, 1}, {1, -1}, {2, 3}})
        EXPECT_EQ(GameManagerScript::group(first, second), nullptr) << first << "," << second;
}

// The lab itself: the report names the group drawn when the scene started and shows only its marks.
class InjectionBloodLab : public injectiontest::InjectionScene {};

TEST_F(InjectionBloodLab, TheReportNamesTheGroupDrawnAtTheStart) {
    // Seeded before the scene opens, because the group is drawn as it starts. The seed makes the
    // run repeatable, but no particular group is expected: it is read from the lab.
    engine::Random::seed(7);
    open("BloodTest3_Injection", 0.5f);
    auto& lab = component<GameManagerScript>("Canvas/GameManager");
    std::string group = lab.bloodType();
    ASSERT_FALSE(group.empty());
    EXPECT_EQ(StaticVariables::BloodType, group);
    // Starts the result step directly, without playing up to it.
    lab.bloodShowInTube(2);
    sim.run(7.3);
    ASSERT_TRUE(active("Canvas/FinalPopup"));
    EXPECT_EQ(component<engine::Text>("Canvas/FinalPopup/Panel/Text").text, GameManagerScript::report(group));
    int shown = 0;
    for (int n = 1; n <= 3; ++n) {
        bool on = active("Canvas/Bench/TestTubes/fluid" + std::to_string(n) + "/Result");
        shown += on;
        // Tubes are named from 1 and marks count from 0, so B- with marks 0 and 2 shows results on
        // tubes 1 and 3.
        EXPECT_EQ(on, lab.num1 == n - 1 || lab.num2 == n - 1) << "tube " << n;
    }
    EXPECT_EQ(shown, lab.totalBloodResult);
    EXPECT_FALSE(active("Canvas/Bench/Bubbles"));
}

// ---- the lens

struct StickCase {
    const char* name;
    float horizontal, vertical;
    // Signed like the direction of travel; alongX tells which axis it limits.
    float bound;
    bool alongX;
};

class InjectionLens : public ::testing::TestWithParam<StickCase> {};

// A held stick moves the lens one step a frame and stops at the first frame that starts at or past the bound.
TEST_P(InjectionLens, StopsAtTheFirstFramePastItsBound) {
    const StickCase& c = GetParam();
    LensBounds bounds;
    engine::Transform lens;
    int frames = 0;
    // steer returns true as long as it moved the lens. The frame limit keeps a lens that never
    // stops from hanging the test; the last check then fails instead.
    while (bounds.steer(lens, c.horizontal, c.vertical) && frames < 100000)
        ++frames;
    engine::Vector3 p = lens.local_position();
    float along = c.alongX ? p.x : p.y;
    float across = c.alongX ? p.y : p.x;
    EXPECT_GE(std::fabs(along), std::fabs(c.bound));
    // The bound is tested before a step is taken, so a lens just short of 230 still takes a whole
    // step and may end up to one step beyond. The small extra allows for rounding in the summed
    // steps.
    EXPECT_LT(std::fabs(along), std::fabs(c.bound) + bounds.step + 1e-3f);
    EXPECT_FLOAT_EQ(across, 0);
    EXPECT_FALSE(bounds.steer(lens, c.horizontal, c.vertical)) << "held against the bound it stays";
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, InjectionLens,
    ::testing::Values(StickCase{"Right", 1, 0, 230, true}, StickCase{"Left", -1, 0, -230, true},
                      StickCase{"Up", 0, 0.8f, 323, false}, StickCase{"Down", 0, -0.6f, -393, false}),
    [](const ::testing::TestParamInfo<StickCase>& info) { return std::string(info.param.name); });

TEST(InjectionLensDeadZone, AStickAtHalfOrLessMovesNothing) {
    LensBounds bounds;
    engine::Transform lens;
    // Exactly half, in either direction, still counts as no push: the limit itself belongs to the
    // dead zone.
    EXPECT_FALSE(bounds.steer(lens, 0.5f, -0.5f));
    EXPECT_FALSE(bounds.steer(lens, 0.3f, 0));
    EXPECT_FLOAT_EQ(lens.local_position().x, 0);
    EXPECT_FLOAT_EQ(lens.local_position().y, 0);
}

// ---- germ stages

struct LockCase {
    int stage;
    const char* germ;
    bool locks;
    // Compared only when the germ locks; in the other rows the 0 is a filler.
    int bacterium;
};

class InjectionGermStage : public ::testing::TestWithParam<LockCase> {};

// The lens locks only onto the current stage's germ.
TEST_P(InjectionGermStage, LocksOnlyOntoThisStagesGerm) {
    const LockCase& c = GetParam();
    const maskCollideWithGerms::Lock* l = maskCollideWithGerms::lock(c.stage, c.germ);
    // Fatal on a mismatch, and it covers both cases: a germ of another stage must give null, not
    // an empty lock.
    ASSERT_EQ(l != nullptr, c.locks);
    if (l) {
        EXPECT_EQ(l->bacterium, c.bacterium);
    }
}

// In stage 1 the bacterium is the digit in the germ's name, so bacteria2 gives 2. Stage 3 refuses
// even dropperGerm, the germ that locks in stage 2.
INSTANTIATE_TEST_SUITE_P(
    Stages, InjectionGermStage,
    ::testing::Values(LockCase{0, "pimple", true, 0}, LockCase{0, "bacteria1", false, 0},
                      LockCase{0, "dropperGerm", false, 0}, LockCase{1, "pimple", false, 0},
                      LockCase{1, "bacteria2", true, 2}, LockCase{1, "bacteria3", true, 3},
                      LockCase{1, "dropperGerm", false, 0}, LockCase{2, "dropperGerm", true, 0},
                      LockCase{2, "bacteria1", false, 0}, LockCase{3, "dropperGerm", false, 0}),
    [](const ::testing::TestParamInfo<LockCase>& info) {
        // The stage is part of the name because germs recur across stages and test names must be
        // unique.
        return "Stage" + std::to_string(info.param.stage) + "_" + info.param.germ;
    });

}  // namespace
