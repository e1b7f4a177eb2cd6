/*
 * Counts the request before calling the handler, which therefore sees itself counted.
 */
#include "platform/SimulatedQuit.h"

#include "engine/Trace.h"

namespace platform {

void SimulatedQuit::request_quit() {
    ++requests_;
    engine::Trace::current().record("native", "quit", nullptr);
    if (handler_) handler_();
}

}  // namespace platform
