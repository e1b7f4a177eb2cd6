#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "platform/AppUpdate.h"

namespace services {

// The facade's flexible in-app update: check, download while the game goes on, install. Added to the facade's
// object when the facade first starts a check, so it persists with it.
class InAppUpdate : public engine::Behaviour {
  public:
    std::optional<platform::AppUpdateInfo> appUpdateInfoResult;
    platform::AppUpdateOptions appUpdateOptions;

    // Starts the check on the registered facade.
    static void startCheckingForAnUpdate();

    // Also connects the facade's update hook.
    static void register_type();

  private:
    engine::Sequence checkForUpdate();
    engine::Sequence startUpdate();
    engine::Sequence completeUpdate();
};

}  // namespace services
