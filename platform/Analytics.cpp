/*
 * Names the dependency status; any value but Available reads "unavailable".
 */
#include "platform/Analytics.h"

namespace platform {

const char* to_string(DependencyStatus status) {
    return status == DependencyStatus::Available ? "available" : "unavailable";
}

}  // namespace platform
