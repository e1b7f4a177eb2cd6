#include <string>

#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "eye/tests/EyeTestSupport.h"
#include "kit/tests/Fixtures.h"

// The level scene's pickers of the patient stored by the selection screen's carousel, on a fixture level:
// no shipped eye level holds the four figures they choose from.
namespace {

const std::string& kPickers = kittest::fixture("eye/patient-pickers", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10}],
   "children": [
    {"name": "Figure1", "rect_transform": {"size": [100, 200]}, "components": [{"type": "Image"}]},
    {"name": "Figure2", "rect_transform": {"size": [100, 200]}, "components": [{"type": "Image"}]},
    {"name": "Figure3", "rect_transform": {"size": [100, 200]}, "components": [{"type": "Image"}]},
    {"name": "Figure4", "rect_transform": {"size": [100, 200]}, "components": [{"type": "Image"}]},
    {"name": "Eye", "rect_transform": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "EyeSelect"}]}]},
  {"name": "Pickers", "components": [{"type": "CharacterSelectOfGameplay1", "character1": {"ref": "Canvas/Figure1"},
    "character2": {"ref": "Canvas/Figure2"}, "character3": {"ref": "Canvas/Figure3"},
    "character4": {"ref": "Canvas/Figure4"}}]}]})");

class EyePatientPickers : public eyetest::EyeTest {
  protected:
    void load_level() {
        ASSERT_TRUE(sim.load_json(kPickers, "GamePlayCommon"));
        sim.frames(1);
    }
    std::string shown_figures() {
        std::string out;
        for (int i = 1; i <= 4; ++i)
            if (active("Canvas/Figure" + std::to_string(i))) out += std::to_string(i);
        return out;
    }
};

// The patient the child picks on the carousel is the one the level shows, figure and eye.
TEST_F(EyePatientPickers, TheLevelShowsThePatientPickedOnTheCarousel) {
    bootInto("_SelectionScreen");
    sim.run(2.5);  // the scene's opening fade has cleared
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Carousel/RightArrow"));
        sim.run(1.2);  // the card slides in
    }
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Carousel/Cards/Patient3"));
    ASSERT_TRUE(reach("GamePlayCommon", 5));
    load_level();
    EXPECT_EQ(shown_figures(), "3");
    EXPECT_EQ(component<engine::Image>("Canvas/Eye").sprite.name(), "ch-eye-3");  // "Eyes/ch-eye-3"
}

TEST_F(EyePatientPickers, AStoredNumberOutsideOneToFourShowsNoFigure) {
    for (int stored : {0, 5, -1}) {
        SCOPED_TRACE(stored);
        sim.prefs().set_int("SelectedCharacter", stored);
        load_level();
        EXPECT_EQ(shown_figures(), "");
    }
}

}  // namespace
