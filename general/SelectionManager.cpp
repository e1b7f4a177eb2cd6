/*
 * Registers the selection screen's type and a reset that returns the static level index to 0,
 * since statics outlive components.
 */
#include "general/SelectionManager.h"

#include "engine/Reflection.h"
#include "engine/RunStatics.h"

namespace GeneralHospital_Module {

void SelectionManager::register_type() {
    engine::Registry::instance().add<SelectionManager>("GeneralHospital_Module.SelectionManager");
    engine::RunStatics::add("GeneralHospital_Module.SelectionManager", [] { _Levelno = 0; });
}

}  // namespace GeneralHospital_Module
