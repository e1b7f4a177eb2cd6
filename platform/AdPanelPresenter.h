#pragma once

#include <functional>
#include <memory>

#include "platform/AdTypes.h"

namespace engine {
class Engine;
}

namespace platform {

class Services;

// Shows each full-screen ad of both networks as an AdPanel over the game, for a person playing in a window.
// The player's close decides the outcome; a show that the settings make fail never reaches it.
class AdPanelPresenter {
  public:
    AdPanelPresenter(engine::Engine& engine, Services& services);

    void operator()(const AdPresentation& ad, std::function<void(bool completed)> closed) const;

  private:
    engine::Engine* engine_;
    Services* services_;
    // Shared by the copies inside the services; a panel stops reporting once they are gone.
    std::shared_ptr<const int> link_;
};

// Makes the services show full-screen ads as panels in the current engine (the one they belong to);
// without it, ads close by themselves after the time the settings give them.
void use_ad_panel(Services& services);

}  // namespace platform
