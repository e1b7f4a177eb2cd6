/*
 * Counts each vibration request and records it in the current trace.
 */
#include "platform/SimulatedVibration.h"

#include "engine/Trace.h"

namespace platform {

void SimulatedVibration::vibrate() {
    ++count_;
    engine::Trace::current().record("vibration", "vibrate", nullptr);
}

}  // namespace platform
