/*
 * Forwards progress events to the analytics service, building a one-entry parameter list from the
 * name and value.
 */
#include "mother/frame/ModuleServices.h"

#include "platform/Services.h"

namespace Mother_Module {

void log_progression(const std::string& parameter, const std::string& value) {
    platform::Services::current().analytics().log_event("LevelProgression", {{parameter, value}});
}

}  // namespace Mother_Module
