#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    std::string small_icon;
    std::string large_icon;
    Clock::TimePoint fire_time;
    std::optional<double> repeat_interval_s;
};

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    Notification notification;
};

// The notification the app was opened from.
struct NotificationIntent {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
};

enum class PermissionStatus { NotRequested, Granted, Denied };
const char* to_string(PermissionStatus status);

// Local notifications with channels, repeats, explicit ids and the post-notifications permission.
class Notifications {
  public:
    virtual ~Notifications() = default;
    virtual void register_channel(const NotificationChannel& channel) = 0;
    // The id, or -1 when the channel is not registered.
    virtual int send_notification(const Notification& n, const std::string& channel) = 0;
    // A notification with the same id is replaced.
    virtual int send_notification_with_explicit_id(const Notification& n, const std::string& channel,
                                                   int id) = 0;
    // Scheduled and shown ones.
    virtual void cancel_all_notifications() = 0;
    virtual void cancel_all_scheduled_notifications() = 0;
    virtual void cancel_all_displayed_notifications() = 0;
    virtual void request_permission(std::function<void(PermissionStatus)> done) = 0;
    virtual PermissionStatus permission_status() const = 0;
    virtual std::vector<ScheduledNotification> scheduled() const = 0;
    virtual std::vector<ScheduledNotification> displayed() const = 0;
    virtual std::optional<NotificationIntent> last_opened_intent() const = 0;
    // Called in a later frame when the player opens a shown notification.
    virtual int add_opened_listener(std::function<void(const NotificationIntent&)> listener) = 0;
    virtual void remove_opened_listener(int id) = 0;
    // Tests: the player taps a shown notification. False when no such notification is shown.
    virtual bool simulate_open(int id) = 0;
};

}  // namespace platform
