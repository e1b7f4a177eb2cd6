/*
 * Makes the marker component known to the engine's registry by name.
 */
#include "services/CrossPromoScript.h"

#include "engine/Reflection.h"

namespace services {

void CrossPromoScript::register_type() {
    engine::Registry::instance().add<CrossPromoScript>("CrossPromoScript");
}

}  // namespace services
