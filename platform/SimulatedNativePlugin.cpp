/*
 * Notes each static call in a list and in the trace, in call order; no native code runs.
 */
#include "platform/SimulatedNativePlugin.h"

#include "engine/Trace.h"

namespace platform {

void SimulatedNativePlugin::call_static(const std::string& class_name, const std::string& method) {
    calls_.emplace_back(class_name, method);
    engine::Trace::current().record("native", "call_static", {{"class", class_name}, {"method", method}});
}

}  // namespace platform
