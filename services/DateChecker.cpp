#include "services/DateChecker.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/KeepFirst.h"
#include "engine/Reflection.h"
#include "platform/Services.h"
#include "services/ServiceLog.h"

namespace services {

DateChecker::DateChecker() {
    using namespace std::chrono;
    // A local wall-clock reading kept as a time point, to compare with Clock::local_now().
    targetDate = sys_days{year{2024} / January / 26};
}

bool DateChecker::isDateAhead() const {
    return platform::Services::current().clock().local_now() > targetDate;
}

void DateChecker::Awake() {
    // A later copy goes at once: it must not start and report a date of its own.
    engine::keep_first(instance, *this, engine::Duplicate::RemoveComponent);
}

void DateChecker::Start() {
    isAhead = isDateAhead();
    ServiceLog::log(std::string("IsAhead: ") + (isAhead ? "True" : "False"));
}

void DateChecker::register_type() {
    engine::Registry::instance().add<DateChecker>("DateChecker").field("isAhead", &DateChecker::isAhead);
}

}  // namespace services
