/*
 * Drives a patient carousel by tapping its arrows and checks both the chosen patient number and
 * where the figures stand over time. A JSON fixture supplies the scene, the test class loads it
 * before each test and reads positions back by object path, and the tests step simulated time to
 * set moments of a change. Figures and patients are both numbered from 1, so one number serves for
 * both.
 */
#include <string>

#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"
#include "injection/frame/SelectionScene.h"
#include "injection/frame/StaticVariables.h"
#include "injection/tests/InjectionTestSupport.h"
#include "kit/tests/Fixtures.h"

// The patient selection as a carousel of figures with arrows, on a fixture: the shipped selection scene holds
// patient buttons, and which controls a selection scene holds is its own choice.
namespace {

using Injection_Module::StaticVariables;

// Figure1 starts in the middle at x 0 and the other seven wait at 900, to its right. The helpers
// build their paths from these object names, and the cutomer list holds the figures in patient
// order, so a rename or reorder here must be matched in the tests.
const std::string& kCarousel = kittest::fixture("injection/carousel", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10}],
   "children": [
    {"name": "Figures", "rect_transform": {"size": [1280, 720]}, "children": [
      {"name": "Figure1", "rect_transform": {"anchored_position": [0, 0], "size": [200, 300]}, "components": [{"type": "Image"}]},
      {"name": "Figure2", "rect_transform": {"anchored_position": [900, 0], "size": [200, 300]}, "components": [{"type": "Image"}]},
      {"name": "Figure3", "rect_transform": {"anchored_position": [900, 0], "size": [200, 300]}, "components": [{"type": "Image"}]},
      {"name": "Figure4", "rect_transform": {"anchored_position": [900, 0], "size": [200, 300]}, "components": [{"type": "Image"}]},
      {"name": "Figure5", "rect_transform": {"anchored_position": [900, 0], "size": [200, 300]}, "components": [{"type": "Image"}]},
      {"name": "Figure6", "rect_transform": {"anchored_position": [900, 0], "size": [200, 300]}, "components": [{"type": "Image"}]},
      {"name": "Figure7", "rect_transform": {"anchored_position": [900, 0], "size": [200, 300]}, "components": [{"type": "Image"}]},
      {"name": "Figure8", "rect_transform": {"anchored_position": [900, 0], "size": [200, 300]}, "components": [{"type": "Image"}]}]},
    {"name": "Left", "rect_transform": {"anchored_position": [-500, -250], "size": [120, 120]},
     "components": [{"type": "Image"}, {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Selection"},
       "method": "LeftArrow", "object": {"ref": "Canvas/Left"}}]}]},
    {"name": "Right", "rect_transform": {"anchored_position": [500, -250], "size": [120, 120]},
     "components": [{"type": "Image"}, {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Selection"},
       "method": "RightArrow", "object": {"ref": "Canvas/Right"}}]}]},
    {"name": "Selection", "components": [{"type": "Injection_Module.SelectionScene", "cutomer": [{"ref": "Canvas/Figures/Figure1"}, {"ref": "Canvas/Figures/Figure2"}, {"ref": "Canvas/Figures/Figure3"}, {"ref": "Canvas/Figures/Figure4"}, {"ref": "Canvas/Figures/Figure5"}, {"ref": "Canvas/Figures/Figure6"}, {"ref": "Canvas/Figures/Figure7"}, {"ref": "Canvas/Figures/Figure8"}]}]}]}
]})");

class InjectionCarousel : public injectiontest::InjectionScene {
  protected:
    void SetUp() override {
        // A failed load is fatal, so GoogleTest skips the test body instead of looking up figures
        // that do not exist.
        ASSERT_TRUE(sim.load_json(kCarousel));
        sim.frames(2);
    }
    float x(int figure) { return local("Canvas/Figures/Figure" + std::to_string(figure)); }
    float local(const std::string& path) { return object(path).transform().local_position().x; }
    void press(const char* arrow) { ASSERT_TRUE(engine::testing::tap(sim, std::string("Canvas/") + arrow)); }
};

// A press moves the shown figure out from 0.3 s to 0.6 s and the next one in from 0.7 s to 1 s; the carousel
// takes the next press once both have arrived.
TEST_F(InjectionCarousel, APressMovesTheShownFigureOutAndTheNextOneInInTurn) {
    struct Case {
        const char* arrow;
        int from, to;
        float out;  // where the shown figure leaves to
    };
    // The cases chain: each starts with the figure the last one brought in. The third goes back
    // from 3 to 2, so figure 3 leaves to 900 and figure 2 returns from -900, where the second case
    // sent it.
    for (Case c : {Case{"Right", 1, 2, -900}, Case{"Right", 2, 3, -900}, Case{"Left", 3, 2, 900}}) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
        // Read before the press, since the side it enters from depends on earlier cases: 900 for
        // the first two, -900 for the third.
        float inFrom = x(c.to);
        press(c.arrow);
        EXPECT_EQ(StaticVariables::CharacterSelect, c.to);
        EXPECT_EQ(StaticVariables::CharacterSelectAsli, c.to);
        EXPECT_FALSE(component<engine::Button>(std::string("Canvas/") + c.arrow).interactable);
        // The waits add up from the press to 0.28, 0.45, 0.65, 1.02 and 1.12 s, so changing one
        // shifts each check after it.
        sim.run(0.28);
        EXPECT_NEAR(x(c.from), 0, 1);
        sim.run(0.17);  // halfway out
        EXPECT_NEAR(x(c.from), c.out / 2, 60);
        sim.run(0.2);  // 0.65 s: out, the next not yet moving
        EXPECT_NEAR(x(c.from), c.out, 1);
        EXPECT_NEAR(x(c.to), inFrom, 1);
        sim.run(0.37);  // 1.02 s: in
        EXPECT_NEAR(x(c.to), 0, 1);
        sim.run(0.1);
        EXPECT_TRUE(component<engine::Button>(std::string("Canvas/") + c.arrow).interactable);
    }
}

TEST_F(InjectionCarousel, APressWhileTheFiguresMoveAndAPressPastAnEndChangeNothing) {
    press("Left");  // no patient before the first
    // Longer than the 1 s a full change takes, so a wrongly accepted press would show by now.
    sim.run(1.1);
    EXPECT_EQ(StaticVariables::CharacterSelect, 1);
    EXPECT_NEAR(x(1), 0, 1);
    press("Right");
    // At 0.2 s no figure has moved yet, but the change is already under way, so the second press
    // must be refused even this early.
    sim.run(0.2);
    press("Right");  // the carousel is busy: its arrow no longer answers
    sim.run(1.1);
    EXPECT_EQ(StaticVariables::CharacterSelect, 2);
    // Figure 3 would have left its waiting place had the second press counted.
    EXPECT_NEAR(x(3), 900, 1);
}

}  // namespace
