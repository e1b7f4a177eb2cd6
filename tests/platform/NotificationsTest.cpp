/*
 * Checks how local notifications are scheduled, shown, opened and dropped, using a clock that the
 * tests move by hand. A test starts the services, registers a channel and sends notifications
 * built by in(); it then jumps the clock with advance() and runs a frame, in which those that are
 * due get shown.
 */
#include <chrono>

#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

class NotificationsTest : public PlatformTest {
  protected:
    Notifications& n() { return services->notifications(); }

    // Builds a notification due the given number of seconds from now by the service clock, so
    // start() must have run first. The cast turns fractional seconds into the clock's own ticks.
    Notification in(double seconds, std::optional<double> repeat = std::nullopt,
                    std::string text = "Doctor!") {
        Notification x;
        x.title = "Hospital";
        x.text = std::move(text);
        x.fire_time = services->clock().now() + std::chrono::duration_cast<Clock::TimePoint::duration>(
                                                    std::chrono::duration<double>(seconds));
        x.repeat_interval_s = repeat;
        return x;
    }
};

TEST_F(NotificationsTest, ShownWhenTheClockPassesItsTimeAndRepeated) {
    start();
    n().register_channel({"channel_id", "Default Channel", "Generic notifications", 4});
    int id = n().send_notification(in(55 * 60, 55 * 60), "channel_id");
    ASSERT_GT(id, 0);
    // The notification is due at 3300 seconds. This stops at 3290, where nothing may show yet, and
    // the next jump reaches 3310.
    services->clock().advance(55 * 60 - 10);
    sim.frames(1);
    EXPECT_TRUE(n().displayed().empty());
    services->clock().advance(20);
    sim.frames(1);
    ASSERT_EQ(n().displayed().size(), 1u);
    ASSERT_EQ(n().scheduled().size(), 1u) << "a repeating notification stays scheduled";
    auto next = n().scheduled()[0].notification.fire_time - services->clock().now();
    // The repeat is due at 6600 seconds and the clock stands at about 3310, which leaves 3290. The
    // tolerance of one second covers the frames.
    EXPECT_NEAR(std::chrono::duration<double>(next).count(), 55 * 60 - 10, 1);

    std::optional<NotificationIntent> heard;
    n().add_opened_listener([&](const NotificationIntent& i) { heard = i; });
    // Opening updates last_opened_intent() at once, but listeners are told only when a frame runs.
    EXPECT_TRUE(n().simulate_open(id));
    EXPECT_EQ(n().last_opened_intent()->text, "Doctor!");
    EXPECT_FALSE(heard) << "the app hears of it in a later frame";
    sim.frames(1);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->channel, "channel_id");
    EXPECT_FALSE(n().simulate_open(id)) << "opened notifications are no longer shown";
}

TEST_F(NotificationsTest, ExplicitIdsReplaceAndCancelAllClearsEverything) {
    start();
    n().register_channel({"DailyNotification", "DailyNotificationCH", "Generic notifications", 3});
    EXPECT_EQ(n().send_notification(in(60), "missing"), -1);
    EXPECT_TRUE(sim.logged("not registered"));
    n().send_notification_with_explicit_id(in(60, std::nullopt, "old"), "DailyNotification", 1234);
    // The same id replaces the earlier entry, so one notification with the new text remains, due
    // at 120 seconds.
    n().send_notification_with_explicit_id(in(120, std::nullopt, "new"), "DailyNotification", 1234);
    ASSERT_EQ(n().scheduled().size(), 1u);
    EXPECT_EQ(n().scheduled()[0].notification.text, "new");
    int other = n().send_notification(in(1), "DailyNotification");
    EXPECT_NE(other, 1234);
    // Brings up only the one due after a second, so that the cancel below has both a shown and a
    // scheduled notification to clear.
    services->clock().advance(2);
    sim.frames(1);
    EXPECT_EQ(n().displayed().size(), 1u);
    n().cancel_all_notifications();
    EXPECT_TRUE(n().scheduled().empty());
    EXPECT_TRUE(n().displayed().empty());
}

TEST_F(NotificationsTest, DeniedPermissionDropsThem) {
    settings.notifications.permission_granted = false;
    start();
    std::optional<PermissionStatus> answer;
    n().request_permission([&](PermissionStatus s) { answer = s; });
    // The denial takes effect with the answer; until a frame has run, the status is still
    // NotRequested.
    EXPECT_EQ(n().permission_status(), PermissionStatus::NotRequested);
    sim.frames(1);
    EXPECT_EQ(answer, PermissionStatus::Denied);
    n().register_channel({"c", "C", "", 3});
    // The channel is registered, so the denied permission is what keeps this one from showing, and
    // the trace records it as dropped.
    n().send_notification(in(1), "c");
    services->clock().advance(2);
    sim.frames(1);
    EXPECT_TRUE(n().displayed().empty());
    EXPECT_TRUE(sim.trace().has("notification", "dropped"));
}

// The intent is set before start(), and no frame runs, so it must be available as soon as the
// services are up.
TEST_F(NotificationsTest, TheLaunchIntentComesFromTheSettings) {
    settings.notifications.launch_intent = NotificationIntent{7, "channel_id", "Hospital", "Hurry up"};
    start();
    ASSERT_TRUE(n().last_opened_intent());
    EXPECT_EQ(n().last_opened_intent()->id, 7);
    EXPECT_EQ(n().last_opened_intent()->text, "Hurry up");
}

}  // namespace
}  // namespace platform::testing
