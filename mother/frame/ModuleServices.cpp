#include "mother/frame/ModuleServices.h"

#include "platform/Services.h"
#include "services/DateChecker.h"
#include "services/Tavrisk.h"

namespace Mother_Module {

void show_banner() {
    if (engine::Ref<Tavrisk> t = Tavrisk::Instance())
        t->ShowBanner("Gameplay", platform::AdSize::banner(), platform::AdPosition::Top,
                      platform::BannerAnchor::TopCenter, false, true);
}

void hide_banner() {
    if (engine::Ref<Tavrisk> t = Tavrisk::Instance()) t->hideBanner();
}

void show_interstitial() {
    if (engine::Ref<Tavrisk> t = Tavrisk::Instance()) t->ShowInterestitial("Gameplay");
}

bool date_gate_open() {
    engine::Ref<DateChecker> gate = DateChecker::Instance();
    return gate && gate->isAhead;
}

void log_progression(const std::string& parameter, const std::string& value) {
    platform::Services::current().analytics().log_event("LevelProgression", {{parameter, value}});
}

}  // namespace Mother_Module
