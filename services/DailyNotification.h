#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "kit/RunState.h"
#include "platform/Notifications.h"

namespace services {

// Schedules, once per run, a repeating notification whose text and interval are scene settings, after asking
// for the permission to post notifications.
class DailyNotification : public engine::Behaviour {
    struct Schedule {
        std::string channel;
        int id = 0;
        int hours = 0;
        platform::Notification notification;
    };
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool isOnceDone = false;
        std::optional<Schedule> scheduled_;
    };

  public:
    inline static bool& isOnceDone = kit::RunState::of<RunValues>().isOnceDone;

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
    // Survives the scene that scheduled it, so that the reminder scheduler can restore it.
    inline static std::optional<Schedule>& scheduled_ = kit::RunState::of<RunValues>().scheduled_;

    static void send(Schedule& schedule);
};

}  // namespace services
