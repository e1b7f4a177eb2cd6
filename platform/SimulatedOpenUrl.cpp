/*
 * Refuses an address that fails is_safe_url with a trace entry and a warning; an accepted one is
 * traced, listed, then passed to the handler, if set.
 */
#include "platform/SimulatedOpenUrl.h"

#include "engine/Log.h"
#include "engine/Trace.h"

namespace platform {

bool SimulatedOpenUrl::open(const std::string& url) {
    if (!is_safe_url(url)) {
        engine::Trace::current().record("open_url", "refused", url);
        engine::log_warning("open_url: refused \"" + url + "\" (only http, https and market addresses open)");
        return false;
    }
    engine::Trace::current().record("open_url", "open", url);
    opened_.push_back(url);
    if (handler_) handler_(url);
    return true;
}

}  // namespace platform
