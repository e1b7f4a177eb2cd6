#pragma once

namespace engine {

// Registers the tween components ("TweenPosition", "TweenRotation", "TweenScale", "TweenAlpha", "TweenColor")
// with the reflection. Idempotent.
void register_tween_types();

}  // namespace engine
