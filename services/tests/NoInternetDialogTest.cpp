/*
 * Puts the no-internet dialog under the facade, opens it and presses its buttons, checking which
 * panel is visible, what is reported and whether the app quits. The dialog opens either through an
 * ad request refused while offline or by activating its object directly. The panel is chosen at
 * the first activation, so an orientation under test must be set before that. Lookups by path find
 * active objects only, which is why a null result stands for a hidden panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/testing/SimInput.h"
#include "services/NoInternetDialog.h"
#include "services/tests/FirstSceneFixture.h"
#include "tests/CaseName.h"

namespace {

using engine::ScreenOrientation;
using services_testing::FirstSceneTest;

// The dialog beneath the facade and wired to it, as the first scene holds it.
const char* kDialog = R"({"prefab": "NoInternet"})";
// Begins with a comma because it is appended to the facade's other fields inside the scene text.
const char* kWired = R"(, "NoInternetDialog": {"ref": "Tavrisk/NoInternet"})";

// The shown and hidden values are names of panel objects below the dialog and become part of the
// lookup path.
struct PanelCase {
    const char* name;
    ScreenOrientation orientation;
    const char* shown;
    const char* hidden;
};

class NoInternetDialogPanel : public FirstSceneTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(NoInternetDialogPanel, FirstActivationShowsThePanelOfTheOrientationAndRetryHidesIt) {
    engine::Application::set_orientation(GetParam().orientation);
    bootWithToMenu("", kWired, kDialog);
    services->reachability().set_online(false);
    // Switches the check on directly at the facade, without a remote value. The ad request that
    // follows is then refused and brings up the dialog.
    facade().EnableNoInternetCheck = true;
    EXPECT_FALSE(facade().ShowInterestitial("Gameplay"));
    sim.frames(1);
    std::string shown = std::string("Tavrisk/NoInternet/") + GetParam().shown;
    EXPECT_NE(sim.find(shown), nullptr);
    EXPECT_EQ(sim.find(std::string("Tavrisk/NoInternet/") + GetParam().hidden), nullptr);

    // The first press comes while still offline: it is reported and logged but must leave the
    // panel up. The second, once online, hides it.
    ASSERT_TRUE(engine::testing::tap(sim, shown + "/Panel/RetryButton"));
    EXPECT_NE(sim.find(shown), nullptr) << "still offline: the dialog stays up";
    EXPECT_GE(count("analytics", "RetryInternetCheck"), 1);
    EXPECT_TRUE(sim.logged("Tavrisk: There is No Network Connection."));

    services->reachability().set_online(true);
    ASSERT_TRUE(engine::testing::tap(sim, shown + "/Panel/RetryButton"));
    EXPECT_EQ(sim.find(shown), nullptr);
    EXPECT_NE(sim.find("Tavrisk/NoInternet"), nullptr) << "only the panel is hidden";
    EXPECT_FALSE(engine::Application::quit_requested());
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, NoInternetDialogPanel,
    ::testing::Values(PanelCase{"LandscapeLeft", ScreenOrientation::LandscapeLeft, "Landscape", "Portrait"},
                      PanelCase{"Portrait", ScreenOrientation::Portrait, "Portrait", "Landscape"},
                      // Only landscape-left counts as landscape.
                      PanelCase{"LandscapeRight", ScreenOrientation::LandscapeRight, "Portrait",
                                "Landscape"}),
    case_name::ByName());

TEST_F(FirstSceneTest, NoInternetDialogQuitReportsAndEndsTheApp) {
    // No orientation is set here, so the landscape panel is the one to press.
    bootWithToMenu("", kWired, kDialog);
    facade().NoInternetDialog->set_active(true);
    sim.frames(1);
    ASSERT_TRUE(engine::testing::tap(sim, "Tavrisk/NoInternet/Landscape/Panel/QuitButton"));
    EXPECT_EQ(count("analytics", "AppQuitNoInternet"), 1);
    EXPECT_TRUE(engine::Application::quit_requested());
}

TEST_F(FirstSceneTest, NoInternetDialogPanelIsChosenOnlyOnce) {
    bootWithToMenu("", kWired, kDialog);
    facade().NoInternetDialog->set_active(true);
    sim.frames(1);
    engine::Application::set_orientation(ScreenOrientation::Portrait);
    // Off and on again gives the dialog a second activation with the screen now in portrait; the
    // landscape panel from the first must remain.
    facade().NoInternetDialog->set_active(false);
    facade().NoInternetDialog->set_active(true);
    sim.frames(1);
    EXPECT_NE(sim.find("Tavrisk/NoInternet/Landscape"), nullptr);
    EXPECT_EQ(sim.find("Tavrisk/NoInternet/Portrait"), nullptr);
}

}  // namespace
