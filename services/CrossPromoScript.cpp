#include "services/CrossPromoScript.h"

#include "engine/Reflection.h"

void CrossPromoScript::register_type() {
    engine::Registry::instance().add<CrossPromoScript>("CrossPromoScript");
}
