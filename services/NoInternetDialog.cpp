/*
 * Shows a panel matching the screen orientation while there is no connection, and handles its two
 * buttons. Retry hides the panel once the network is reachable; quitting ends the application.
 */
#include "services/NoInternetDialog.h"

#include "engine/Application.h"
#include "engine/Reflection.h"
#include "platform/Services.h"
#include "services/Tavrisk.h"

namespace services {

engine::Ref<engine::GameObject> NoInternetDialog::currentPanel() const {
    // Only LandscapeLeft selects the landscape panel; any other value gives portrait.
    return engine::Application::orientation() == engine::ScreenOrientation::LandscapeLeft ? landscape
                                                                                          : portrait;
}

void NoInternetDialog::Start() {
    currentPanel()->set_active(true);
}

void NoInternetDialog::quite() {
    // Logged first, since nothing after quit can be relied on to run.
    Tavrisk::Instance()->logEvent("AppQuitNoInternet");
    engine::Application::quit();
}

void NoInternetDialog::retry() {
    // While still offline the panel stays open, so the player can try again; only failed attempts
    // are logged.
    if (platform::Services::current().reachability().is_reachable()) {
        currentPanel()->set_active(false);
        return;
    }
    Tavrisk::Instance()->logEvent("RetryInternetCheck");
    Tavrisk::Instance()->log("There is No Network Connection.");
}

void NoInternetDialog::register_type() {
    engine::Registry::instance()
        .add<NoInternetDialog>("NoInternetDialog")
        .field("landscape", &NoInternetDialog::landscape)
        .field("portrait", &NoInternetDialog::portrait)
        .method("quite", &NoInternetDialog::quite)
        .method("retry", &NoInternetDialog::retry);
}

}  // namespace services
