#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/Notifications.h"

namespace services {

// The persistent reminder scheduler: every pause or resume cancels the app's notifications and schedules one
// repeating reminder with one of five texts (first after 55 minutes, later every 12 hours). It also notes
// when the app is opened from a notification, for the hub's return reward.
class LOcalNotification : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<LOcalNotification> instanceNotification;
    };
    inline static engine::Ref<LOcalNotification>& instanceNotification =
        kit::RunState::of<RunValues>().instanceNotification;

    std::string title = "notification title";
    std::string content = "notification content";
    std::vector<std::string> contents;

    LOcalNotification();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static void register_type();

  private:
    void scheduleReminder();
    // Writes the return marks for the notification the player opened.
    void notificationOpened(const platform::NotificationIntent& intent);

    int openedListener_ = 0;
};

}  // namespace services
