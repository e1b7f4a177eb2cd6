#include <string>

#include "mother/brain/HairTrimming.h"
#include "mother/frame/toolRegulatorBrainPanel.h"
#include "mother/tests/MotherTestSupport.h"

namespace {

using Mother_Module::hairTrimmingController;
using Mother_Module::toolRegulatorBrainPanel;
using Mother_Module::TrimmerTool;

// The brain surgery's real scene, its surgery panel on as the prick's fade leaves it.
class BrainScene : public mothertest::MotherTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sim.load("Scene0"));
        sim.run(2.5);
        any("Canvas/SurgeryPanel").set_active(true);
        sim.run(1.5);
    }
};

// The last patch completes the trimming; the trimmer's way on over the hair touches the trimming's
// contacts again, and still the trimming completes once and the panel offers its next tool once.
TEST_F(BrainScene, TheHairTrimmingCompletesOnceThoughTheTrimmerTouchesTheHairAgain) {
    hairTrimmingController::Instance()->activateHairTrimStuff();
    sim.frames(2);
    int offered = toolRegulatorBrainPanel::Instance()->toolCount();
    for (int i = 1; i <= 5; ++i) {
        press_and_move("Canvas/BottomTool/Trimmer", "Canvas/HairMaskingParent/Masks/Mask" + std::to_string(i),
                       0.5f);
        sim.run(0.1f);
        release();
        sim.run(0.35f);
    }
    EXPECT_TRUE(component<TrimmerTool>("Canvas/BottomTool/Trimmer").trimmed());
    sim.run(6);
    int completions = 0;
    for (auto& e : sim.trace().find("log"))
        if (e.data == "Trimmed") ++completions;
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(any("Canvas/HairMaskingParent").active_self());
    EXPECT_EQ(toolRegulatorBrainPanel::Instance()->toolCount(), offered + 1);
}

}  // namespace
