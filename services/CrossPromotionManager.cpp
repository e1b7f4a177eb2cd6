/*
 * Awake activates one randomly drawn icon and leaves the others as the scene set them; IconClick
 * passes its address to the platform's URL opener.
 */
#include "services/CrossPromotionManager.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "platform/Services.h"

namespace services {

void CrossPromotionManager::Awake() {
    // The list must hold at least one icon, since at() throws on an empty one.
    icons.at(engine::Random::range(0, static_cast<int>(icons.size())))->game_object().set_active(true);
}

void CrossPromotionManager::IconClick(std::string url) {
    platform::Services::current().open_url().open(url);
}

void CrossPromotionManager::register_type() {
    engine::Registry::instance()
        .add<CrossPromotionManager>("CrossPromotionManager")
        .field("icons", &CrossPromotionManager::icons)
        .method("IconClick", &CrossPromotionManager::IconClick);
}

}  // namespace services
