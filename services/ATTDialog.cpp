/*
 * Start() activates the one panel that fits the orientation and switches neither off. OKClicked()
 * only writes to the service log.
 */
#include "services/ATTDialog.h"

#include "engine/Application.h"
#include "engine/Reflection.h"
#include "services/ServiceLog.h"

namespace services {

void ATTDialog::Start() {
    // Unlike CustomATT, only portrait counts as portrait here.
    if (engine::Application::orientation() == engine::ScreenOrientation::Portrait)
        portrait->set_active(true);
    else
        landscape->set_active(true);
}

void ATTDialog::OKClicked() {
    ServiceLog::log("Showing ATT Dialog.");
}

// The strings are the names under which the registry knows the type, its two panels and the click
// handler.
void ATTDialog::register_type() {
    engine::Registry::instance()
        .add<ATTDialog>("ATTDialog")
        .field("portrait", &ATTDialog::portrait)
        .field("landscape", &ATTDialog::landscape)
        .method("OKClicked", &ATTDialog::OKClicked);
}

}  // namespace services
