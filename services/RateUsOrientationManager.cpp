/*
 * Activates one of two rating forms according to the screen orientation at the moment it is
 * enabled; a rotation while the form is open does not switch it.
 */
#include "services/RateUsOrientationManager.h"

#include "engine/Application.h"
#include "engine/Reflection.h"

namespace services {

void RateUsOrientationManager::OnEnable() {
    engine::ScreenOrientation o = engine::Application::orientation();
    // Upside-down portrait counts as portrait; any other orientation value gets the landscape
    // form.
    if (o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown)
        PortraitDialog->set_active(true);
    else
        LandscapeDialog->set_active(true);
}

void RateUsOrientationManager::register_type() {
    engine::Registry::instance()
        .add<RateUsOrientationManager>("RateUsOrientationManager")
        .field("PortraitDialog", &RateUsOrientationManager::PortraitDialog)
        .field("LandscapeDialog", &RateUsOrientationManager::LandscapeDialog);
}

}  // namespace services
