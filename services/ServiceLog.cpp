/*
 * Looks the facade up for each line, so messages are written with or without one.
 */
#include "services/ServiceLog.h"

#include "engine/Log.h"
#include "services/Tavrisk.h"

namespace services {

void ServiceLog::log(const std::string& text) {
    if (engine::Ref<Tavrisk> facade = Tavrisk::Instance()) {
        facade->log(text);
        return;
    }
    engine::log_info("Tavrisk: " + text);
}

}  // namespace services
