/*
 * Registers an empty component type by name, without fields or methods.
 */
#include "heart/checkup/Sp_SugarMachine.h"

#include "engine/Reflection.h"

namespace heart {

void Sp_SugarMachine::register_type() {
    engine::Registry::instance().add<Sp_SugarMachine>("Sp_SugarMachine");
}

}  // namespace heart
