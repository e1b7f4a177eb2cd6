/*
 * Keeps one repeating reminder scheduled and records which reminder brought the player back. Each
 * pause callback cancels what is pending, picks a text from the list built in the constructor and
 * sends it with a new delay. A tap comes back through the opened listener or the launch intent,
 * and its text is looked up in that same list. Both paths meet in two stored keys, the clicked
 * mark and the text's index.
 */
#include "services/LOcalNotification.h"

#include <chrono>

#include "engine/Application.h"
#include "engine/BindWeak.h"
#include "engine/Engine.h"
#include "engine/KeepFirst.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "kit/MyUtils.h"
#include "platform/Services.h"
#include "services/DailyNotification.h"
#include "services/EmojiList.h"
#include "services/Keys.h"

namespace services {

namespace {

const char* kChannel = "channel_id";
// "_fromNotification" when no reminder text is pending.
constexpr int kNothingPending = 3;
constexpr double kFirstDelayS = 55 * 60;
constexpr double kLaterDelayS = 12 * 60 * 60;

}  // namespace

LOcalNotification::LOcalNotification() {
    using E = EmojiList;
    contents = {
        E::_pill + "1 Hurry up Doctor! It's an emergency" + E::_maskFace,
        E::_hospital + E::_injection + "  Doctor! Your patients are waiting!" + E::_tempFace + E::_hospital,
        E::_injection + E::_blood + E::_blood + " Doctor! Your patients need Help!" + E::_injection +
            E::_blood,
        E::_manDoc + E::_pill + " Do you know your heart beats about 35 million times in a year" + E::_pill,
        E::_pill + " It's an Emergency, Patient is in critical condition" + E::_amblunce,
    };
}

void LOcalNotification::Awake() {
    // A rejected duplicate returns before it adds a listener, so its openedListener_ stays 0 and
    // OnDestroy has nothing to remove.
    if (!engine::keep_first(instanceNotification, *this, engine::Duplicate::RemoveComponent)) return;
    platform::Notifications& notifications = platform::Services::current().notifications();
    openedListener_ =
        notifications.add_opened_listener(engine::bind_weak(this, &LOcalNotification::notificationOpened));
    // Handles an intent that already exists when the game starts, which the listener just added
    // would not report.
    if (auto launch = notifications.last_opened_intent()) notificationOpened(*launch);
}

void LOcalNotification::OnDestroy() {
    if (!openedListener_) return;
    // Teardown may come after the services are gone, so this asks for them without requiring them.
    if (platform::Services* services = platform::Services::current_or_null())
        services->notifications().remove_opened_listener(openedListener_);
    openedListener_ = 0;
}

void LOcalNotification::Start() {
    title = engine::Application::product_name();
}

void LOcalNotification::OnApplicationPause(bool /*paused*/) {
    scheduleReminder();
}

// Every call starts the countdown over from now.
void LOcalNotification::scheduleReminder() {
    int index = engine::Random::range(0, static_cast<int>(contents.size()));
    content = contents[index];
    // While a tap is still marked "yes", the stored index belongs to the tapped reminder and must
    // not be overwritten by the new one.
    if (kit::MyUtils::GetString(MyConstants::NOTIFICATION_CLICKED) != "yes")
        kit::MyUtils::SetInt(MyConstants::FROM_NOTIFICATION, index);

    platform::Services& services = platform::Services::current();
    platform::Notifications& notifications = services.notifications();
    notifications.cancel_all_notifications();
    notifications.register_channel({kChannel, "Default Channel", "Generic notifications", 4});

    double delay = kLaterDelayS;
    // A missing key reads as "Yes", so the first call uses 55 * 60 = 3300 seconds and stores "No";
    // later calls use 43200.
    if (kit::MyUtils::GetString(MyConstants::FIRST_NOTIFICATION, "Yes") == "Yes") {
        delay = kFirstDelayS;
        kit::MyUtils::SetString(MyConstants::FIRST_NOTIFICATION, "No");
    }
    platform::Notification reminder;
    reminder.title = title;
    reminder.text = content;
    reminder.small_icon = "icon";
    reminder.large_icon = "icon";
    reminder.fire_time =
        services.clock().now() + std::chrono::duration_cast<platform::Clock::TimePoint::duration>(
                                     std::chrono::duration<double>(delay));
    // The repeat equals the first delay, so the very first reminder also repeats every 55 minutes
    // until the next reschedule.
    reminder.repeat_interval_s = delay;
    notifications.send_notification(reminder, kChannel);
    // The cancel above took the daily notification too.
    DailyNotification::rescheduleAfterCancel();
}

void LOcalNotification::notificationOpened(const platform::NotificationIntent& intent) {
    int from = kNothingPending;
    // A reminder is recognised by channel and exact text, so one sent before a text was edited no
    // longer matches.
    if (intent.channel == kChannel)
        for (size_t i = 0; i < contents.size(); ++i)
            if (contents[i] == intent.text) from = static_cast<int>(i);
    // One write: a killed game must not leave "clicked" with another notification's reward.
    kit::MyUtils::WriteTogether([&] {
        kit::MyUtils::SetString(MyConstants::NOTIFICATION_CLICKED, "yes");
        kit::MyUtils::SetInt(MyConstants::FROM_NOTIFICATION, from);
    });
}

void LOcalNotification::register_type() {
    engine::Registry::instance()
        .add<LOcalNotification>("LOcalNotification")
        .field("title", &LOcalNotification::title)
        .field("content", &LOcalNotification::content);
}

}  // namespace services
