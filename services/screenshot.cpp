/*
 * Polls the space key on each update and, while it is down, asks the platform service for a PNG
 * named after the current engine time.
 */
#include "services/screenshot.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "platform/Services.h"
#include "services/Tavrisk.h"

namespace services {

void screenshot::Update() {
    if (!engine::Input::get_key(engine::Key::Space)) return;
    platform::Services::current().screenshot().capture(
        "shot_" + Tavrisk::toText(engine::Time::time()) + ".png", 2, nullptr);
}

void screenshot::register_type() {
    engine::Registry::instance().add<screenshot>("screenshot");
}

}  // namespace services
