/*
 * Sends the heart scenes' banner request to the ad facade and their level events to the analytics
 * service.
 */
#include "heart/HeartServices.h"

#include <string>

#include "platform/Services.h"
#include "services/Tavrisk.h"

namespace heart {

void show_top_banner() {
    services::Tavrisk::Instance()->ShowBanner("Gameplay", platform::AdSize::banner(),
                                              platform::AdPosition::Top, platform::BannerAnchor::TopCenter,
                                              false, true);
}

// With parameter "start" and level 3, the event carries the pair start = Level3.
void log_level_event(const char* parameter, int level) {
    platform::Services::current().analytics().log_event("LevelProgression_Heart",
                                                        {{parameter, "Level" + std::to_string(level)}});
}

}  // namespace heart
