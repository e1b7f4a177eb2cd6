/*
 * Passes each presented ad to AdPanel::open, titled with the network name from the settings, or
 * with the network's short name if that is empty.
 */
#include "platform/AdPanelPresenter.h"

#include "engine/Engine.h"
#include "platform/AdPanel.h"
#include "platform/Services.h"

namespace platform {

// The number is never read; link_ matters only for its lifetime, which ends with the last copy.
AdPanelPresenter::AdPanelPresenter(engine::Engine& engine, Services& services)
    : engine_(&engine), services_(&services), link_(std::make_shared<const int>(0)) {}

void AdPanelPresenter::operator()(const AdPresentation& ad,
                                  std::function<void(bool completed)> closed) const {
    const std::string& name = services_->settings().network(ad.network).network_name;
    AdPanel::open(*engine_, ad, name.empty() ? to_string(ad.network) : name, std::move(closed), link_);
}

void use_ad_panel(Services& services) {
    services.set_ad_presenter(AdPanelPresenter(engine::Engine::current(), services));
}

}  // namespace platform
