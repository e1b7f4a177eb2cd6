/*
 * Registers the type and its empty showAds, so that both can be found by name.
 */
#include "mother/frame/FinalScreenManager.h"

#include "engine/Reflection.h"

namespace Mother_Module {

void FinalScreenManager::register_type() {
    engine::Registry::instance()
        .add<FinalScreenManager>("Mother_Module.FinalScreenManager")
        .method("showAds", &FinalScreenManager::showAds);
}

}  // namespace Mother_Module
