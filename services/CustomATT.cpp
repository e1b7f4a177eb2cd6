/*
 * On start, activates the landscape object when the orientation reads LandscapeLeft and the
 * portait object for any other reading; later rotations are not followed.
 */
#include "services/CustomATT.h"

#include "engine/Application.h"
#include "engine/Reflection.h"

namespace services {

void CustomATT::Start() {
    if (engine::Application::orientation() == engine::ScreenOrientation::LandscapeLeft)
        landscape->set_active(true);
    else
        portait->set_active(true);
}

void CustomATT::register_type() {
    engine::Registry::instance()
        .add<CustomATT>("CustomATT")
        .field("portait", &CustomATT::portait)
        .field("landscape", &CustomATT::landscape);
}

}  // namespace services
