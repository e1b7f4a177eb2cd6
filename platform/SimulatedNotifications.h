/*
 * Holds the state of simulated notifications: registered channels, waiting and shown
 * notifications, the permission and the intent last opened. Both ways of sending end in schedule;
 * the owner must call deliver_due for anything to be shown. Queue, settings and clock are kept as
 * references and must outlive the object.
 */
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/Notifications.h"
#include "platform/Settings.h"

namespace platform {

class CallbackQueue;

// Notifications are shown when the device clock passes their fire time (checked each frame), and dropped
// when the settings deny the permission. Tests open a shown one with simulate_open.
class SimulatedNotifications : public Notifications {
  public:
    SimulatedNotifications(CallbackQueue& queue, const Settings& settings, const Clock& clock);

    void register_channel(const NotificationChannel& channel) override;
    // Returns the id chosen, or -1 if the channel is not registered.
    int send_notification(const Notification& n, const std::string& channel) override;
    int send_notification_with_explicit_id(const Notification& n, const std::string& channel,
                                           int id) override;
    void cancel_all_notifications() override;
    void cancel_all_scheduled_notifications() override;
    void cancel_all_displayed_notifications() override;
    void request_permission(std::function<void(PermissionStatus)> done) override;
    PermissionStatus permission_status() const override { return status_; }
    std::vector<ScheduledNotification> scheduled() const override;
    std::vector<ScheduledNotification> displayed() const override;
    std::optional<NotificationIntent> last_opened_intent() const override { return intent_; }
    int add_opened_listener(std::function<void(const NotificationIntent&)> listener) override;
    void remove_opened_listener(int id) override;
    // Returns false, and calls no listener, if no notification with this id is displayed.
    bool simulate_open(int id) override;

    // Shows the notifications whose fire time has passed.
    void deliver_due();

  private:
    int schedule(const Notification& n, const std::string& channel, int id);

    CallbackQueue& queue_;
    const Settings& settings_;
    const Clock& clock_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, ScheduledNotification> scheduled_;
    // A repeating notification can be here and in scheduled_ at once, under the same id.
    std::map<int, ScheduledNotification> displayed_;
    // Starts with the launch intent from the settings and is replaced by each successful
    // simulate_open.
    std::optional<NotificationIntent> intent_;
    PermissionStatus status_ = PermissionStatus::NotRequested;
    std::vector<std::pair<int, std::function<void(const NotificationIntent&)>>> listeners_;
    int next_id_ = 1;
    int next_listener_ = 1;
};

}  // namespace platform
