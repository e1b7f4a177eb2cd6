/*
 * Boots the first scene with two dialog components added and checks which panel each turns on for
 * a given screen orientation. A second test presses OK on one of them and looks for its log line.
 * Both tests share the scene text in kDialogs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "services/ATTDialog.h"
#include "services/tests/FirstSceneFixture.h"
#include "tests/CaseName.h"

namespace {

using engine::ScreenOrientation;
using services_testing::FirstSceneTest;

// Two objects joined by a comma with no brackets, so bootWith() has to place them inside a list.
// All four panels start inactive: one found active later was turned on by its component. The two
// components spell their portrait key differently.
const char* kDialogs = R"({"name": "Custom", "components": [{"type": "CustomATT",
    "portait": {"ref": "Custom/Portrait"}, "landscape": {"ref": "Custom/Landscape"}}],
  "children": [{"name": "Portrait", "active": false}, {"name": "Landscape", "active": false}]},
 {"name": "Dialog", "components": [{"type": "ATTDialog",
    "portrait": {"ref": "Dialog/Portrait"}, "landscape": {"ref": "Dialog/Landscape"}}],
  "children": [{"name": "Portrait", "active": false}, {"name": "Landscape", "active": false}]})";

struct PanelCase {
    const char* name;
    ScreenOrientation orientation;
    const char* custom;
    const char* dialog;
};

class TrackingDialogs : public FirstSceneTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(TrackingDialogs, EachShowsItsPanelForTheOrientation) {
    // Set before the boot, so the dialogs find this orientation when they come up.
    engine::Application::set_orientation(GetParam().orientation);
    bootWith(kDialogs);
    sim.frames(1);
    EXPECT_NE(sim.find(std::string("Custom/") + GetParam().custom), nullptr);
    EXPECT_NE(sim.find(std::string("Dialog/") + GetParam().dialog), nullptr);
    // All four panels exist, but find() is expected to give only active ones. A count of 2, with
    // the two checks above, proves that neither dialog shows both of its panels.
    int shown = 0;
    for (const char* path : {"Custom/Portrait", "Custom/Landscape", "Dialog/Portrait", "Dialog/Landscape"})
        if (sim.find(path)) ++shown;
    EXPECT_EQ(shown, 2);
}

// On landscape-right and upside-down screens the two components pick different panels.
INSTANTIATE_TEST_SUITE_P(
    Orientations, TrackingDialogs,
    ::testing::Values(PanelCase{"LandscapeLeft", ScreenOrientation::LandscapeLeft, "Landscape", "Landscape"},
                      PanelCase{"Portrait", ScreenOrientation::Portrait, "Portrait", "Portrait"},
                      PanelCase{"LandscapeRight", ScreenOrientation::LandscapeRight, "Portrait", "Landscape"},
                      PanelCase{"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown, "Portrait",
                                "Landscape"}),
    case_name::ByName());

TEST_F(FirstSceneTest, TrackingDialogOkOnlyLogs) {
    bootWith(kDialogs);
    sim.frames(1);
    sim.find("Dialog")->get_component<services::ATTDialog>()->OKClicked();
    EXPECT_TRUE(sim.logged("Tavrisk: Showing ATT Dialog."));
}

}  // namespace
