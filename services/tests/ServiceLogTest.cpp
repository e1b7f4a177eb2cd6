#include <gtest/gtest.h>

#include <string>

#include "services/ATTDialog.h"
#include "services/tests/FirstSceneFixture.h"

namespace {

using services_testing::FirstSceneTest;

// Remote configuration switches the services' logging off: the lines of the notifications, the date gate and
// the dialogs go through the same switch as the facade's own.
TEST_F(FirstSceneTest, ServiceLinesPassTheFacadesLogSwitch) {
    settings.remote_config.values = {{"SDKEnableLogs", "false"}};
    bootWithToMenu("");
    ASSERT_FALSE(facade().EnableLogs);
    const std::size_t loaded = sim.log().size();
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Gate", "components": [{"type": "DateChecker"}]},
        {"name": "Daily", "components": [{"type": "DailyNotification", "Hours": 24, "MessageText": "Hello"}]},
        {"name": "Dialog", "components": [{"type": "ATTDialog", "portrait": {"ref": "Dialog/P"},
                                           "landscape": {"ref": "Dialog/L"}}],
         "children": [{"name": "P", "active": false}, {"name": "L", "active": false}]}]})",
                              "Later"));
    sim.frames(2);
    sim.find("Dialog")->get_component<services::ATTDialog>()->OKClicked();
    EXPECT_TRUE(traced("notification", "schedule")) << "the work is done, only its lines are dropped";
    // The switch says once in the whole run that it is off, and no service line follows the load.
    int disabled = 0;
    for (std::size_t i = 0; i < sim.log().size(); ++i) {
        const std::string& text = sim.log()[i].text;
        if (text == "Tavrisk: All Logs are Disabled") {
            ++disabled;
        } else if (i >= loaded) {
            EXPECT_NE(text.rfind("Tavrisk: ", 0), 0u) << text;
        }
    }
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(sim.logged("IsAhead"));
    EXPECT_FALSE(sim.logged("Notification: Scheduled Success."));
    EXPECT_FALSE(sim.logged("Showing ATT Dialog."));
}

}  // namespace
