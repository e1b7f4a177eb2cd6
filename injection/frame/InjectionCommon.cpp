/*
 * Gives the hospital's code one way to the shared sound controller and one to analytics, with a
 * single parameter per event.
 */
#include "injection/frame/InjectionCommon.h"

#include "platform/Services.h"

namespace Injection_Module {

SoundController* bank() {
    return SoundController::_instance.get();
}

void log_event(const std::string& name, const std::string& parameter, const std::string& value) {
    platform::Services::current().analytics().log_event(name, {{parameter, value}});
}

}  // namespace Injection_Module
