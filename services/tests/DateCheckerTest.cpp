/*
 * Tests two components that keep a single instance: a gate that compares the device's date with a
 * target day, and the presenter of the popup for failed rewarded videos. Each test fills in
 * settings first, because bootWith() hands them to the platform before it loads the scene, and
 * then steps frames and reads the instance, the log and the scene. For both components a later
 * copy must remove itself and leave the first one's state alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/SimInput.h"
#include "services/DateChecker.h"
#include "services/VideoUnavailablePresenter.h"
#include "services/tests/FirstSceneFixture.h"
#include "tests/CaseName.h"

namespace {

using services_testing::FirstSceneTest;

const char* kGate = R"({"name": "DateChecker", "components": [{"type": "DateChecker"}]})";

// The offset is in minutes, positive to the east. A date may come without a time or carry a
// trailing Z for UTC.
struct DateCase {
    const char* name;
    const char* device_date;
    int utc_offset_minutes;
    bool ahead;
};

class DateCheckerGate : public FirstSceneTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateCheckerGate, OpensOnlyStrictlyAfterTheTargetDayOnTheLocalClock) {
    settings.device_date = GetParam().device_date;
    settings.device_utc_offset_minutes = GetParam().utc_offset_minutes;
    bootWith(kGate);
    sim.frames(1);
    ASSERT_TRUE(services::DateChecker::Instance());
    // The value is decided by the first frame after the boot, and the log line has to agree with
    // it.
    EXPECT_EQ(services::DateChecker::Instance()->isAhead, GetParam().ahead);
    EXPECT_TRUE(sim.logged(std::string("Tavrisk: IsAhead: ") + (GetParam().ahead ? "True" : "False")));
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateCheckerGate,
    ::testing::Values(DateCase{"NoonOnTheTargetDay", "2024-01-25T12:00:00", 0, false},
                      DateCase{"JustAfterMidnight", "2024-01-26T00:00:01", 0, true},
                      DateCase{"NextYear", "2025-06-01", 0, true},
                      // 23:30 UTC is already 00:30 on the 26th one hour east.
                      DateCase{"AlreadyTomorrowOneHourEast", "2024-01-25T23:30:00Z", 60, true},
                      // 00:30 UTC is still the 25th five hours west.
                      DateCase{"StillTheTargetDayFiveHoursWest", "2024-01-26T00:30:00Z", -300, false}),
    case_name::ByName());

TEST_F(FirstSceneTest, DateGateIsDecidedOnceAndALaterCopyRemovesItself) {
    // Two seconds before the target day ends, so the 3 s run below crosses midnight. isDateAhead()
    // then looks at the clock again, while isAhead keeps what was found at the start.
    settings.device_date = "2024-01-25T23:59:58";
    bootWith(kGate);
    sim.frames(1);
    engine::Ref<services::DateChecker> first = services::DateChecker::Instance();
    EXPECT_FALSE(first->isAhead);
    sim.run(3);
    EXPECT_TRUE(first->isDateAhead()) << "the clock has passed the day";
    EXPECT_FALSE(first->isAhead) << "the run keeps the value of its start";

    // By now the day has passed, so a copy that started would log True. The log is cleared so that
    // its silence concerns the copy alone.
    sim.clear_log();
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Gate2", "components": [{"type": "DateChecker"}]}]})",
                              "Later"));
    sim.frames(2);
    EXPECT_EQ(services::DateChecker::Instance(), first);
    EXPECT_FALSE(first->isAhead);
    EXPECT_FALSE(sim.logged("Tavrisk: IsAhead: True")) << "the copy never started";
    ASSERT_NE(sim.find("Gate2"), nullptr) << "its object stays";
    EXPECT_EQ(sim.find("Gate2")->get_component<services::DateChecker>(), nullptr);
}

TEST_F(FirstSceneTest, FailedRewardedVideosOpenTheVideoUnavailablePopupEachTime) {
    // Rewarded ads never load, so each request ends in the failure callback, the second one passed
    // below, which opens the popup.
    settings.max.format(platform::AdFormat::Rewarded).load_succeeds = false;
    bootWithToMenu(R"({"prefab": "VideoUnavailable"})");
    ASSERT_TRUE(services::VideoUnavailablePresenter::Instance());
    engine::GameObject* popup = sim.find("VideoUnavailable/Popup");
    EXPECT_EQ(popup, nullptr) << "closed until a video fails";
    auto request = [&] {
        facade().showRewardedVideoAds(
            "Gameplay", [] {},
            [] { services::VideoUnavailablePresenter::Instance()->ShowVideoUnavailablePopup(); });
        sim.frames(2);
    };
    request();
    ASSERT_NE(sim.find("VideoUnavailable/Popup"), nullptr);
    ASSERT_TRUE(engine::testing::tap(sim, "VideoUnavailable/Popup/Panel/OkButton"));
    sim.frames(1);
    EXPECT_EQ(sim.find("VideoUnavailable/Popup"), nullptr) << "its own button closes it";
    // A second failure after the popup was closed shows that it can open more than once.
    request();
    EXPECT_NE(sim.find("VideoUnavailable/Popup"), nullptr);
}

TEST_F(FirstSceneTest, ALaterVideoUnavailablePresenterRemovesItselfAndTheFirstKeepsItsPopup) {
    bootWith(R"({"prefab": "VideoUnavailable"})");
    engine::Ref<services::VideoUnavailablePresenter> first = services::VideoUnavailablePresenter::Instance();
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"prefab": "VideoUnavailable", "name": "Copy"}]})", "Later"));
    sim.frames(2);
    EXPECT_EQ(services::VideoUnavailablePresenter::Instance(), first);
    ASSERT_NE(sim.find("Copy"), nullptr);
    EXPECT_EQ(sim.find("Copy")->get_component<services::VideoUnavailablePresenter>(), nullptr);
    // The popup has to open beneath the first presenter's object, not beneath "Copy".
    services::VideoUnavailablePresenter::Instance()->ShowVideoUnavailablePopup();
    EXPECT_NE(sim.find("VideoUnavailable/Popup"), nullptr);
}

}  // namespace
