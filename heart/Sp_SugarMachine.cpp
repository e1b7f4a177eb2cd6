/*
 * Registers the component by name, with no fields or methods exposed.
 */
#include "heart/Sp_SugarMachine.h"

#include "engine/Reflection.h"

void Sp_SugarMachine::register_type() {
    engine::Registry::instance().add<Sp_SugarMachine>("Sp_SugarMachine");
}
