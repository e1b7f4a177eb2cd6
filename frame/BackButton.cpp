/*
 * Returns the player to ModeSelection, first stopping the exit popup so the back key cannot open
 * it during the load.
 */
#include "frame/BackButton.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "frame/Exit_HeartInjection.h"

namespace frame {

void BackButton::GoBack() {
    Exit_HeartInjection::LoadStarts();
    engine::load_scene("ModeSelection");
}

void BackButton::register_type() {
    engine::Registry::instance().add<BackButton>("BackButton").method("GoBack", &BackButton::GoBack);
}

}  // namespace frame
