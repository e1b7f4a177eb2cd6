/*
 * Gathers the registrations of the three animation components into one call, so callers need none
 * of their headers.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"

namespace engine {

void register_anim_types() {
    Animator::register_type();
    Animation::register_type();
    AnimationEvents::register_type();
}

}  // namespace engine
