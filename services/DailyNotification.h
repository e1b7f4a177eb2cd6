#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "platform/Notifications.h"

namespace services {

// Schedules, once per run, a repeating notification whose text and interval are scene settings, after asking
// for the permission to post notifications.
class DailyNotification : public engine::Behaviour {
  public:
    inline static bool isOnceDone = false;

    std::string channelID = "DailyNotification";
    std::string channelName = "DailyNotificationCH";
    int NotificationID = 1234;
    int Hours = 24;
    std::string MessageText;

    void Start() override;

    // After a cancel-all: sends this run's daily notification again, due `Hours` from now. Nothing when none
    // was scheduled.
    static void rescheduleAfterCancel();

    static void register_type();

  private:
    struct Schedule {
        std::string channel;
        int id = 0;
        int hours = 0;
        platform::Notification notification;
    };
    // Survives the scene that scheduled it, so that the reminder scheduler can restore it.
    inline static std::optional<Schedule> scheduled_;

    static void send(Schedule& schedule);
};

}  // namespace services
