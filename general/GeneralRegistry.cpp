#include "general/GeneralRegistry.h"

#include "general/SelectionManager.h"

namespace game {

void register_general() {
    GeneralHospital_Module::SelectionManager::register_type();
}

}  // namespace game
