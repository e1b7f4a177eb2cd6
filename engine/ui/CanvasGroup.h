#pragma once

#include "engine/Component.h"

namespace engine {

class GameObject;

// Alpha, interactivity and raycast blocking for an object and everything below it.
class CanvasGroup : public Behaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;
    bool ignore_parent_groups = false;

    // What the enabled groups on and above an object add up to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocks_raycasts = true;
    };
    static Effect effect_on(const GameObject& object);
    // Adds the enabled groups of `object` alone to `effect`; true when one of them ignores parent groups.
    static bool add_groups_of(const GameObject& object, Effect& effect);
};

}  // namespace engine
