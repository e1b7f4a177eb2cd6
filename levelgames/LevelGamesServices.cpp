/*
 * Forwards the games' analytics events and vibration to the platform services, asking for the
 * current services on each call and keeping no reference between calls.
 */
#include "levelgames/LevelGamesServices.h"

#include "platform/Services.h"

namespace levelgames {

void log_event(const std::string& name) {
    platform::Services::current().analytics().log_event(name);
}

void log_event(const std::string& name, const std::string& parameter, const std::string& value) {
    platform::Services::current().analytics().log_event(name, {{parameter, value}});
}

void vibrate() {
    platform::Services::current().vibration().vibrate();
}

}  // namespace levelgames
