/*
 * Registers the component and its picture field by name; it has no behaviour.
 */
#include "mother/frame/sprites.h"

#include "engine/Reflection.h"

namespace Mother_Module {

void sprites::register_type() {
    engine::Registry::instance().add<sprites>("Mother_Module.sprites").field("sprite", &sprites::sprite);
}

}  // namespace Mother_Module
