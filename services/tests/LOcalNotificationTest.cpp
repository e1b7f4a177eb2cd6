/*
 * Boots a first scene with the reminder component, and in one test the daily one, then drives
 * pauses, resumes and clock time and reads back what the simulated notification service holds.
 * Scheduled entries are picked by channel, so the reminder on "channel_id" and the daily message
 * on "DailyNotification" can be checked apart. Due times are measured against the simulated clock
 * at the moment of the check. A reminder's text is turned back into its index in the component's
 * list, because the preference "_fromNotification" stores that index. The scheduler must therefore
 * be booted before a text is looked up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ui/Text.h"
#include "services/LOcalNotification.h"
#include "services/tests/FirstSceneFixture.h"

namespace {

using platform::ScheduledNotification;
using services_testing::FirstSceneTest;

const char* kScheduler = R"({"name": "LOcalNotification", "components": [{"type": "LOcalNotification"}]})";
// A bare object without an enclosing list, so it can follow kScheduler after a comma or be wrapped
// in an "objects" array for load_json.
const char* kDaily =
    R"({"name": "DailyNotification", "components": [{"type": "DailyNotification", "Hours": 24,
    "MessageText": "Your patients miss you!"}]})";

class Notifications : public FirstSceneTest {
  protected:
    platform::Notifications& notifications() { return services->notifications(); }
    std::vector<ScheduledNotification> onChannel(const std::string& channel) {
        std::vector<ScheduledNotification> out;
        for (auto& n : notifications().scheduled())
            if (n.channel == channel) out.push_back(n);
        return out;
    }
    // Counts from the present simulated time, so the result shrinks as the clock advances and
    // turns negative once the fire time has passed.
    double dueInSeconds(const ScheduledNotification& n) {
        return std::chrono::duration<double>(n.notification.fire_time - services->clock().now()).count();
    }
    void pause() {
        sim.engine().send_application_pause(true);
        sim.frames(1);
    }
    // Reads through the static instance, which has to exist by then: call it after a boot with
    // kScheduler.
    const std::vector<std::string>& texts() {
        return services::LOcalNotification::instanceNotification->contents;
    }
    // Gives the first match, or -1 for a text that is not in the list; callers check for -1 where
    // it would matter.
    int indexOf(const std::string& text) {
        for (size_t i = 0; i < texts().size(); ++i)
            if (texts()[i] == text) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Notifications, TheReminderComesAfter55MinutesTheFirstTimeAndEvery12HoursAfter) {
    bootWith(kScheduler);
    sim.frames(1);
    EXPECT_TRUE(onChannel("channel_id").empty()) << "nothing before the first pause";
    pause();
    auto first = onChannel("channel_id");
    ASSERT_EQ(first.size(), 1u);
    // 55 * 60 is 3300 s. The tolerance of 1 s covers the frame that passes between scheduling and
    // this check.
    EXPECT_NEAR(dueInSeconds(first[0]), 55 * 60, 1);
    EXPECT_EQ(first[0].notification.repeat_interval_s, 55 * 60);
    EXPECT_EQ(first[0].notification.title, engine::Application::product_name());
    EXPECT_EQ(first[0].notification.small_icon, "icon");
    int index = indexOf(first[0].notification.text);
    ASSERT_GE(index, 0) << "one of the five texts";
    EXPECT_EQ(sim.prefs().get_int("_fromNotification"), index);
    EXPECT_EQ(sim.prefs().get_string("ThisIs_First_Notification"), "No");

    // The first pause has set "ThisIs_First_Notification" to "No", so this resume schedules with
    // the long interval of 12 * 3600 = 43200 s.
    sim.engine().send_application_pause(false);
    sim.frames(1);
    auto later = onChannel("channel_id");
    ASSERT_EQ(later.size(), 1u) << "resuming replaces the reminder";
    EXPECT_NEAR(dueInSeconds(later[0]), 12 * 3600, 1);
    EXPECT_EQ(later[0].notification.repeat_interval_s, 12 * 3600);
}

TEST_F(Notifications, TheDailyNotificationIsScheduledOnceAndSurvivesEveryPause) {
    bootWith(std::string(kScheduler) + ", " + kDaily);
    sim.frames(2);
    EXPECT_TRUE(traced("notification", "request_permission"));
    auto daily = onChannel("DailyNotification");
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0].id, 1234);
    EXPECT_EQ(daily[0].notification.text, "Your patients miss you!");
    EXPECT_NEAR(dueInSeconds(daily[0]), 24 * 3600, 1);
    EXPECT_TRUE(sim.logged("Tavrisk: Notification: Daily Notification Canceled."));
    EXPECT_TRUE(sim.logged("Tavrisk: Notification: Scheduled Success."));

    // After a minute an untouched schedule would have about 86340 s left, outside the tolerance of
    // 1 s, so the 86400 s expected below show a fresh schedule under the same id.
    sim.run(60);
    pause();
    daily = onChannel("DailyNotification");
    ASSERT_EQ(daily.size(), 1u) << "rescheduled with the reminder";
    EXPECT_EQ(daily[0].id, 1234);
    EXPECT_NEAR(dueInSeconds(daily[0]), 24 * 3600, 1);
    EXPECT_EQ(onChannel("channel_id").size(), 1u);

    // Brings in a second DailyNotification with another scene; the permission count must stay at 1
    // even though the component starts again.
    ASSERT_TRUE(sim.load_json(std::string(R"({"objects": [)") + kDaily + "]}", "Later"));
    sim.frames(2);
    EXPECT_EQ(count("notification", "request_permission"), 1) << "once per run";
}

TEST_F(Notifications, OpeningANotificationMarksTheReturnWithTheTextThatWasOpened) {
    bootWith(kScheduler);
    sim.frames(1);
    pause();
    auto scheduled = onChannel("channel_id");
    ASSERT_EQ(scheduled.size(), 1u);
    // 3301 s, one second past the first reminder's due time of 3300 s; the next frame then lets it
    // be displayed.
    services->clock().advance(55 * 60 + 1);
    sim.frames(1);
    auto shown = notifications().displayed();
    ASSERT_EQ(shown.size(), 1u);
    // Taken before the resumes below, which replace the scheduled text and the stored index.
    int opened = indexOf(shown[0].notification.text);
    ASSERT_TRUE(notifications().simulate_open(shown[0].id));
    // The app comes back: the resume reschedules (with a new text) before the open is reported.
    int rescheduled = opened;
    // A new text can equal the opened one, and then the stored index could not show which of the
    // two it came from. Resuming is repeated, at most 20 times, until they differ.
    for (int i = 0; i < 20 && rescheduled == opened; ++i) {
        sim.engine().send_application_pause(false);
        rescheduled = indexOf(onChannel("channel_id")[0].notification.text);
    }
    // Checked before any further frame runs: the stored index still belongs to the rescheduled
    // text, and it changes to the opened one once the open is reported in the frames below.
    EXPECT_EQ(sim.prefs().get_int("_fromNotification"), rescheduled);
    sim.frames(2);
    EXPECT_EQ(sim.prefs().get_string("NotificationClicked"), "yes");
    EXPECT_EQ(sim.prefs().get_int("_fromNotification"), opened);

    // A pause normally stores the index of the text it schedules. With "NotificationClicked" at
    // "yes" the opened index has to stay.
    sim.engine().send_application_pause(true);
    EXPECT_EQ(sim.prefs().get_int("_fromNotification"), opened) << "kept while the return is pending";
}

TEST_F(Notifications, ALaterSchedulerRemovesItself) {
    bootWith(kScheduler);
    // Held before the second load, so that the identity of the surviving instance can be compared
    // afterwards.
    engine::Ref<services::LOcalNotification> first = services::LOcalNotification::instanceNotification;
    ASSERT_TRUE(sim.load_json(
        R"({"objects": [{"name": "Copy", "components": [{"type": "LOcalNotification"}]}]})", "Later"));
    // Gives the second component time to start and be removed; its object "Copy" stays and is
    // still found.
    sim.frames(2);
    EXPECT_EQ(services::LOcalNotification::instanceNotification, first);
    EXPECT_EQ(sim.find("Copy")->get_component<services::LOcalNotification>(), nullptr);
    pause();
    EXPECT_EQ(onChannel("channel_id").size(), 1u) << "one scheduler, one reminder";
}

}  // namespace
