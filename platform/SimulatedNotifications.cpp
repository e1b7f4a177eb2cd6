/*
 * Keeps notifications in two maps by id, scheduled_ and displayed_, and traces what happens to
 * them. A channel must be registered before schedule accepts a notification for it. deliver_due,
 * which has to be called repeatedly, puts those that are due into displayed_ and leaves repeating
 * ones scheduled with a later fire time. simulate_open takes a displayed one away and tells the
 * listeners through the queue. Callbacks posted there capture this, so the object must still exist
 * when they run.
 */
#include "platform/SimulatedNotifications.h"

#include <chrono>
#include <cmath>

#include "engine/Log.h"
#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {
void record(const std::string& name, nlohmann::json data) {
    engine::Trace::current().record("notification", name, std::move(data));
}

nlohmann::json describe(const ScheduledNotification& s) {
    return {{"id", s.id},
            {"channel", s.channel},
            {"title", s.notification.title},
            {"text", s.notification.text},
            {"fire_time", Clock::to_iso(s.notification.fire_time)},
            {"repeat_interval_s",
             s.notification.repeat_interval_s ? nlohmann::json(*s.notification.repeat_interval_s) : nullptr}};
}

std::vector<ScheduledNotification> values(const std::map<int, ScheduledNotification>& m) {
    std::vector<ScheduledNotification> out;
    for (auto& [id, n] : m)
        out.push_back(n);
    return out;
}
}  // namespace

const char* to_string(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::NotRequested:
            return "not_requested";
        case PermissionStatus::Granted:
            return "granted";
        case PermissionStatus::Denied:
            return "denied";
    }
    return "not_requested";
}

SimulatedNotifications::SimulatedNotifications(CallbackQueue& queue, const Settings& settings,
                                               const Clock& clock)
    : queue_(queue), settings_(settings), clock_(clock), intent_(settings.notifications.launch_intent) {}

void SimulatedNotifications::register_channel(const NotificationChannel& channel) {
    record("register_channel",
           {{"id", channel.id}, {"name", channel.name}, {"importance", channel.importance}});
    channels_[channel.id] = channel;
}

int SimulatedNotifications::send_notification(const Notification& n, const std::string& channel) {
    // Ids set explicitly can be ahead of the counter: with 1 and 2 taken, the first call gives 3
    // and the next starts at 4. Without the check, schedule would overwrite the other
    // notification.
    while (scheduled_.count(next_id_) || displayed_.count(next_id_))
        ++next_id_;
    return schedule(n, channel, next_id_++);
}

int SimulatedNotifications::send_notification_with_explicit_id(const Notification& n,
                                                               const std::string& channel, int id) {
    return schedule(n, channel, id);
}

int SimulatedNotifications::schedule(const Notification& n, const std::string& channel, int id) {
    ScheduledNotification s{id, channel, n};
    if (!channels_.count(channel)) {
        record("schedule", {{"id", id}, {"channel", channel}, {"error", "unknown channel"}});
        engine::log_warning("notifications: channel \"" + channel +
                            "\" is not registered; nothing scheduled");
        return -1;
    }
    // Negated so that NaN is caught along with zero and negative values; each of them turns the
    // notification into a one-off. deliver_due divides by the interval and needs it above zero.
    if (s.notification.repeat_interval_s && !(*s.notification.repeat_interval_s > 0))
        s.notification.repeat_interval_s.reset();
    // Scheduling an id again replaces it in both maps: the shown one goes, and the waiting one is
    // overwritten.
    displayed_.erase(id);
    scheduled_[id] = s;
    record("schedule", describe(s));
    return id;
}

void SimulatedNotifications::cancel_all_notifications() {
    record("cancel_all_notifications", {{"scheduled", scheduled_.size()}, {"displayed", displayed_.size()}});
    scheduled_.clear();
    displayed_.clear();
}

void SimulatedNotifications::cancel_all_scheduled_notifications() {
    record("cancel_all_scheduled_notifications", {{"scheduled", scheduled_.size()}});
    scheduled_.clear();
}

void SimulatedNotifications::cancel_all_displayed_notifications() {
    record("cancel_all_displayed_notifications", {{"displayed", displayed_.size()}});
    displayed_.clear();
}

void SimulatedNotifications::request_permission(std::function<void(PermissionStatus)> done) {
    record("request_permission", nullptr);
    queue_.post(0, "notification.permission", [this, done = std::move(done)] {
        // Before the first answer the status is NotRequested, while deliver_due goes by the
        // setting and does not wait for a request.
        status_ =
            settings_.notifications.permission_granted ? PermissionStatus::Granted : PermissionStatus::Denied;
        record("permission", to_string(status_));
        if (done) done(status_);
    });
}

std::vector<ScheduledNotification> SimulatedNotifications::scheduled() const {
    return values(scheduled_);
}
std::vector<ScheduledNotification> SimulatedNotifications::displayed() const {
    return values(displayed_);
}

int SimulatedNotifications::add_opened_listener(std::function<void(const NotificationIntent&)> listener) {
    int id = next_listener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SimulatedNotifications::remove_opened_listener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool SimulatedNotifications::simulate_open(int id) {
    auto it = displayed_.find(id);
    if (it == displayed_.end()) {
        record("open", {{"id", id}, {"shown", false}});
        return false;
    }
    const Notification& n = it->second.notification;
    // Copied out before the erase, after which n no longer refers to anything.
    NotificationIntent intent{id, it->second.channel, n.title, n.text};
    displayed_.erase(it);
    // last_opened_intent changes at once, ahead of the listeners.
    intent_ = intent;
    record("open", {{"id", id}, {"shown", true}});
    queue_.post(0, "notification.opened", [this, intent] {
        record("opened", {{"id", intent.id}, {"channel", intent.channel}});
        // A copy, so that listeners can add or remove listeners while it is walked.
        auto listeners = listeners_;
        for (auto& [lid, fn] : listeners)
            if (fn) fn(intent);
    });
    return true;
}

void SimulatedNotifications::deliver_due() {
    auto now = clock_.now();
    // The loop moves the iterator itself, since erasing the current entry would invalidate it.
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        Notification& n = it->second.notification;
        if (n.fire_time > now) {
            ++it;
            continue;
        }
        if (settings_.notifications.permission_granted) {
            // The copy keeps the fire time that has just come, as n is moved on only below. A
            // repeat replaces its earlier showing under the same id.
            displayed_[it->first] = it->second;
            record("delivered", describe(it->second));
        } else {
            record("dropped", {{"id", it->first}, {"reason", "permission denied"}});
        }
        if (!n.repeat_interval_s) {
            it = scheduled_.erase(it);
            continue;
        }
        // After a clock jump, the next showing is the first one still ahead.
        auto interval = std::chrono::duration<double>(*n.repeat_interval_s);
        // Missed showings are merged into one. With fire time 0 s, interval 10 s and now 25 s,
        // floor(2.5) + 1 = 3 steps give 30 s; with now at exactly 10 s, floor(1) + 1 = 2 steps
        // give 20 s, not 10 s again.
        double missed = std::floor(std::chrono::duration<double>(now - n.fire_time) / interval) + 1;
        n.fire_time += std::chrono::duration_cast<Clock::TimePoint::duration>(interval * missed);
        ++it;
    }
}

}  // namespace platform
