/*
 * Shows the objects of `Tools` one at a time, hiding the last one shown before the next appears,
 * and moves the index on after each success.
 */
#include "mother/frame/inductController.h"

#include "engine/Log.h"
#include "engine/Reflection.h"

namespace Mother_Module {

void inductController::nextToolEnable() {
    // With three tools the fourth call stops here: the third stays shown and the index stays at 3.
    if (index >= static_cast<int>(Tools.size())) {
        engine::log_warning("inductController: no tool " + std::to_string(index) + " to show");
        return;
    }
    if (currentObject) currentObject->set_active(false);
    Tools[index]->set_active(true);
    currentObject = Tools[index];
    ++index;
}

void inductController::register_type() {
    engine::Registry::instance()
        .add<inductController>("Mother_Module.inductController")
        .base<TraySlider>()
        .field("Tools", &inductController::Tools)
        .method("nextToolEnable", &inductController::nextToolEnable);
}

}  // namespace Mother_Module
