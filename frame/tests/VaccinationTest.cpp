#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/VaccinationCenter.h"
#include "frame/tests/FrameTestSupport.h"

namespace {

using frametest::FrameTest;

class Vaccination : public FrameTest {
  protected:
    VaccinationCenter& center() { return *VaccinationCenter::Instance; }
    std::string timer() { return component<engine::Text>("Canvas/VaccinationPanel/LockObjects/Timer").text; }
    bool centerUsable() {
        return component<engine::Button>("Canvas/VaccinationPanel/CenterButton").interactable;
    }
};

TEST_F(Vaccination, CountdownRunsOnInOtherScenesAndIsKeptByTheFirstCenter) {
    bootToMenu();
    enterHub();
    VaccinationCenter* first = VaccinationCenter::Instance.get();
    ASSERT_NE(first, nullptr);
    sim.run(2);
    sim.engine().load_scene("MainMenu");
    sim.run(3);
    enterHub();
    // The hub's new center stays an ordinary object of its scene; the first one keeps counting.
    EXPECT_EQ(VaccinationCenter::Instance.get(), first);
    EXPECT_NEAR(center().TotalTime, 295, 0.1);
    EXPECT_EQ(engine::Engine::current().find_objects_of_type<VaccinationCenter>().size(), 2u);
    sim.frames(1);
    EXPECT_EQ(timer(), "04:55");
}

TEST_F(Vaccination, RunningOutElsewhereOpensTheCenterOnTheFirstHubFrame) {
    bootToMenu();
    enterHub();
    center().TotalTime = 1;
    sim.engine().load_scene("MainMenu");
    sim.run(2);
    EXPECT_EQ(prefs("_VaccinationCenterOpen"), 0);
    enterHub();
    EXPECT_EQ(prefs("_VaccinationCenterOpen"), 1);
    EXPECT_TRUE(active("Canvas/VaccinationPanel/UnlockEffect"));
    EXPECT_TRUE(active("Canvas/VaccinationPanel/Ambulance"));
    EXPECT_FALSE(active("Canvas/VaccinationPanel/LockObjects"));
    EXPECT_TRUE(centerUsable());

    // Open for good: the next visit shows it usable at once, without the unlock effect.
    enterHub();
    EXPECT_TRUE(centerUsable());
    EXPECT_FALSE(active("Canvas/VaccinationPanel/UnlockEffect"));
    EXPECT_FALSE(active("Canvas/EventOffer"));
}

TEST_F(Vaccination, TimerShowsAValidMinutesAndSecondsText) {
    struct Case {
        float left;
        const char* text;
    };
    // Seconds round to the nearest whole second and carry into the minutes: never "00:60".
    const std::vector<Case> cases = {{59.7f, "01:00"},  {119.6f, "02:00"}, {61.2f, "01:01"},
                                     {299.9f, "05:00"}, {9.4f, "00:09"},   {0.2f, "00:00"}};
    bootToMenu();
    enterHub();
    for (const Case& c : cases) {
        center().TotalTime = c.left + 1.0f / 60.0f;
        sim.frames(1);
        EXPECT_EQ(timer(), c.text) << c.left;
    }
}

}  // namespace
