/*
 * Start clears the app's notifications, builds a schedule from the scene settings, sends it and
 * keeps a copy in run state. rescheduleAfterCancel sends that copy again with a fresh due time,
 * and both paths share send.
 */
#include "services/DailyNotification.h"

#include <chrono>

#include "engine/Application.h"
#include "engine/Reflection.h"
#include "platform/Services.h"
#include "services/ServiceLog.h"

namespace services {

void DailyNotification::send(Schedule& schedule) {
    platform::Services& services = platform::Services::current();
    // Hours become seconds for both the first firing and the repeat: 24 gives 86400, so the first
    // one is due a day from now and then daily.
    double interval = schedule.hours * 3600.0;
    schedule.notification.fire_time =
        services.clock().now() + std::chrono::duration_cast<platform::Clock::TimePoint::duration>(
                                     std::chrono::duration<double>(interval));
    schedule.notification.repeat_interval_s = interval;
    int id = services.notifications().send_notification_with_explicit_id(schedule.notification,
                                                                         schedule.channel, schedule.id);
    // A negative id is the failure answer; it is logged and nothing is retried.
    if (id < 0)
        ServiceLog::log("Notification: Exception in Creating...channel \"" + schedule.channel +
                        "\" is not registered");
    else
        ServiceLog::log("Notification: Scheduled Success.");
}

void DailyNotification::Start() {
    if (isOnceDone) return;
    platform::Notifications& notifications = platform::Services::current().notifications();
    notifications.request_permission(nullptr);
    notifications.register_channel({channelID, channelName, "Generic notifications", 3});
    // Must come before send, or it would cancel the notification just scheduled.
    notifications.cancel_all_notifications();
    ServiceLog::log("Notification: Daily Notification Canceled.");
    Schedule schedule{channelID, NotificationID, Hours, {}};
    schedule.notification.title = engine::Application::product_name();
    schedule.notification.text = MessageText;
    send(schedule);
    scheduled_ = schedule;
    isOnceDone = true;
}

void DailyNotification::rescheduleAfterCancel() {
    // Passes the stored schedule by reference, so its fire time is updated in place.
    if (scheduled_) send(*scheduled_);
}

void DailyNotification::register_type() {
    engine::Registry::instance()
        .add<DailyNotification>("DailyNotification")
        .field("channelID", &DailyNotification::channelID)
        .field("channelName", &DailyNotification::channelName)
        .field("NotificationID", &DailyNotification::NotificationID)
        .field("Hours", &DailyNotification::Hours)
        .field("MessageText", &DailyNotification::MessageText);
}

}  // namespace services
