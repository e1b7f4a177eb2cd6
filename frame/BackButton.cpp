#include "frame/BackButton.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"

void BackButton::GoBack() {
    engine::load_scene("ModeSelection");
}

void BackButton::register_type() {
    engine::Registry::instance().add<BackButton>("BackButton").method("GoBack", &BackButton::GoBack);
}
