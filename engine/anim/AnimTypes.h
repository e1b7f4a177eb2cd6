#pragma once

namespace engine {

// Registers Animator, Animation and AnimationEvents with the reflection (idempotent).
void register_anim_types();

}  // namespace engine
