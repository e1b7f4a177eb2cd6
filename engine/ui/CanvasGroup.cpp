#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::effect_on(const GameObject& object) {
    Effect e;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->game_object().get_components<CanvasGroup>()) {
            if (!g->enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocks_raycasts = e.blocks_raycasts && g->blocks_raycasts;
            stop = stop || g->ignore_parent_groups;
        }
        if (stop) break;
    }
    return e;
}

}  // namespace engine
