#pragma once

#include <string>
#include <utility>

#include "mother/frame/toolRegulatorBrainPanel.h"
#include "mother/tests/MotherTestSupport.h"

namespace mothertest {

// A mother level's real scene, 2.5 s in: the opening fade has cleared. `firstPanelTool` is the tool the
// scene's surgery panel lays out first.
class LevelScene : public MotherTest {
  protected:
    explicit LevelScene(std::string scene, std::string firstPanelTool = "")
        : scene_(std::move(scene)), firstPanelTool_(std::move(firstPanelTool)) {}

    void SetUp() override {
        ASSERT_TRUE(sim.load(scene_));
        sim.run(2.5);
    }
    // The surgery panel switched on as the step before it does, with `tool` laid out in place of the first.
    void open_panel_with(const std::string& tool) {
        any("Canvas/SurgeryPanel").set_active(true);
        sim.run(1.5);
        any("Canvas/SurgeryPanel/PanelTray/" + firstPanelTool_).set_active(false);
        any("Canvas/SurgeryPanel/PanelTray/" + tool).set_active(true);
        sim.frames(1);
    }
    Mother_Module::toolRegulatorBrainPanel& panel() {
        return component<Mother_Module::toolRegulatorBrainPanel>("Canvas/SurgeryPanel");
    }
    // Pressed on `tool`, moved onto `on`, held two frames and let go.
    void drop(const std::string& tool, const std::string& on) {
        press_and_move(tool, on);
        sim.frames(2);
        release();
    }

  private:
    std::string scene_, firstPanelTool_;
};

}  // namespace mothertest
