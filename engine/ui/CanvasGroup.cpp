/*
 * Climbs from an object to its root, multiplying the alphas and and-ing the flags of enabled
 * groups, until one ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::effect_on(const GameObject& object) {
    Effect e;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (add_groups_of(t->game_object(), e)) break;
    return e;
}

bool CanvasGroup::add_groups_of(const GameObject& object, Effect& e) {
    bool stop = false;
    for (auto& c : object.components()) {
        auto* g = component_cast<CanvasGroup>(c.get());
        if (!g || !g->alive() || !g->enabled()) continue;
        e.alpha *= g->alpha;
        e.interactable = e.interactable && g->interactable;
        e.blocks_raycasts = e.blocks_raycasts && g->blocks_raycasts;
        // Ends the climb only; other groups on this object still count, so alphas 0.5 and 0.5 give
        // 0.25.
        stop = stop || g->ignore_parent_groups;
    }
    return stop;
}

}  // namespace engine
