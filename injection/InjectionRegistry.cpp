#include "injection/InjectionRegistry.h"

#include "engine/RunStatics.h"
#include "injection/StaticVariables.h"

namespace game {

void register_injection() {
    engine::RunStatics::add("Injection_Module.StaticVariables",
                            [] { Injection_Module::StaticVariables::resetToLaunchValues(); });
}

}  // namespace game
