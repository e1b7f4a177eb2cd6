/*
 * Gives the injection scenes short calls for the sound bank, ads and analytics. The ad calls do
 * nothing when the facade has no instance, while log_event goes straight to the current services
 * and sends one name and value pair per event.
 */
#include "injection/InjectionCommon.h"

#include "platform/Services.h"
#include "services/Tavrisk.h"

namespace Injection_Module {

SoundController* bank() {
    return SoundController::_instance.get();
}

void show_banner() {
    if (auto facade = Tavrisk::Instance())
        facade->ShowBanner("Gameplay", platform::AdSize::banner(), platform::AdPosition::Top,
                           platform::BannerAnchor::TopCenter, false, true);
}

void hide_banner() {
    if (auto facade = Tavrisk::Instance()) facade->hideBanner();
}

void show_interstitial() {
    if (auto facade = Tavrisk::Instance()) facade->ShowInterestitial("Gameplay");
}

void log_event(const std::string& name, const std::string& parameter, const std::string& value) {
    platform::Services::current().analytics().log_event(name, {{parameter, value}});
}

}  // namespace Injection_Module
