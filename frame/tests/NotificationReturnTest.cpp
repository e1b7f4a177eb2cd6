/*
 * Checks how the hub reacts when the app is opened from a notification. Each test boots the first
 * scene, puts two marks in prefs (the clicked flag and the number of the text), or lets the
 * start-up scheduler write them from a launch intent, and then loads a small hub fixture whose
 * handler reads them. The handler shows a button or a coins popup, pays coins and resets the
 * marks, so the fixture must be loaded after the marks are in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "frame/ModeSelection.h"
#include "frame/NotificationCostumer.h"
#include "services/LOcalNotification.h"
#include "services/tests/FirstSceneFixture.h"

namespace {

using services_testing::FirstSceneTest;

// A lone scheduler object for bootWith: in these tests it is what turns a launch intent into the
// two marks.
const char* kScheduler = R"({"name": "LOcalNotification", "components": [{"type": "LOcalNotification"}]})";

// The hub's return handler on a hub fixture (the hub's own start is not needed).
class NotificationReturn : public FirstSceneTest {
  protected:
    // The fixture names both components by type in its JSON, so the types have to be registered
    // before loadHub.
    NotificationReturn() {
        frame::ModeSelection::register_type();
        frame::NotificationCostumer::register_type();
    }
    // The button and the popup start as `shown` in the scene.
    void loadHub(bool shown = false) {
        std::string active = shown ? "true" : "false";
        ASSERT_TRUE(sim.load_json(R"({"objects": [
            {"name": "Hub", "rect_transform": {},
             "components": [{"type": "ModeSelection", "enabled": false,
                             "_coinText": {"ref": "Hub/Coins", "component": "Text"},
                             "_donthaveCoins": {"ref": "Hub/NoCoins"}}],
             "children": [{"name": "Coins", "rect_transform": {}, "components": [{"type": "Text"}]},
                          {"name": "NoCoins"},
                          {"name": "CostumerButton", "active": )" +
                                      active + R"(},
                          {"name": "CoinsForFree", "active": )" +
                                      active + R"(}]},
            {"name": "NotificationCostumer", "components": [{"type": "NotificationCostumer",
                "_notificationCostumerButton": {"ref": "Hub/CostumerButton"},
                "_100CoinsFroFree": {"ref": "Hub/CoinsForFree"},
                "modeSelection": {"ref": "Hub", "component": "ModeSelection"}}]}]})",
                                  "ModeSelection"));
        // One frame lets the handler run, so callers can check its results straight away.
        sim.frames(1);
    }
};

struct ReturnCase {
    const char* clicked;
    int from;
    bool button;
    bool coinsPopup;
    int coins;
};

class NotificationReturnCases : public NotificationReturn,
                                public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(NotificationReturnCases, TheHubActsOnTheTextOnceAndResetsTheMarks) {
    bootWith("");
    // A balance other than zero shows that coins are added, not written over: 50 becomes 150 for
    // the text numbered 1.
    sim.prefs().set_int("TotalCoins", 50);
    sim.prefs().set_string("NotificationClicked", GetParam().clicked);
    sim.prefs().set_int("_fromNotification", GetParam().from);
    // Without a return the handler hides what the scene shows.
    loadHub(std::string(GetParam().clicked) != "yes");
    EXPECT_EQ(sim.find("Hub/CostumerButton") != nullptr, GetParam().button);
    EXPECT_EQ(sim.find("Hub/CoinsForFree") != nullptr, GetParam().coinsPopup);
    EXPECT_EQ(sim.prefs().get_int("TotalCoins"), 50 + GetParam().coins);
    EXPECT_EQ(sim.prefs().get_string("NotificationClicked"), "no");
    // A return leaves the number at 3, which by the table brings nothing when it is read again.
    if (std::string(GetParam().clicked) == "yes") {
        EXPECT_EQ(sim.prefs().get_int("_fromNotification"), 3);
    }

    // The second visit finds the flag at "no", so the popup's 100 coins are not paid twice.
    loadHub();
    EXPECT_EQ(sim.prefs().get_int("TotalCoins"), 50 + GetParam().coins)
        << "entering the hub again adds nothing";
    EXPECT_EQ(sim.find("Hub/CostumerButton"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, NotificationReturnCases,
    ::testing::Values(ReturnCase{"yes", 0, true, false, 0}, ReturnCase{"yes", 1, false, true, 100},
                      ReturnCase{"yes", 2, false, false, 0}, ReturnCase{"yes", 3, false, false, 0},
                      ReturnCase{"yes", 4, false, false, 0}, ReturnCase{"no", 1, false, false, 0},
                      ReturnCase{"", 0, false, false, 0}),
    [](const auto& info) {
        std::string clicked = *info.param.clicked ? info.param.clicked : "unset";
        return "Clicked_" + clicked + "_From" + std::to_string(info.param.from);
    });

TEST_F(NotificationReturn, AnAppStartedFromTheSecondReminderTextPays100CoinsInTheHub) {
    platform::NotificationIntent intent;
    intent.id = 7;
    intent.channel = "channel_id";
    intent.text = services::LOcalNotification().contents[1];
    // The intent has to be set before booting, because the marks are already written when bootWith
    // returns.
    settings.notifications.launch_intent = intent;
    bootWith(kScheduler);
    EXPECT_EQ(sim.prefs().get_string("NotificationClicked"), "yes");
    EXPECT_EQ(sim.prefs().get_int("_fromNotification"), 1);
    // Starting from zero makes both the stored total and the text exactly the 100 paid.
    sim.prefs().set_int("TotalCoins", 0);
    loadHub();
    EXPECT_EQ(sim.prefs().get_int("TotalCoins"), 100);
    EXPECT_NE(sim.find("Hub/CoinsForFree"), nullptr);
    EXPECT_EQ(sim.find("Hub/Coins")->get_component<engine::Text>()->text, "100");
}

}  // namespace
