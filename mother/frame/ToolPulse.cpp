/*
 * Makes a tool swing in size with a temporary tween, then writes the remembered scale back,
 * because a ping-pong may be stopped at any point of its swing.
 */
#include "mother/frame/ToolPulse.h"

#include "engine/Engine.h"
#include "engine/tween/TweenScale.h"

namespace Mother_Module {

engine::Sequence tool_pulse(engine::GameObject* tool) {
    engine::Ref<engine::GameObject> object(tool);
    engine::Vector3 originalScale = object->transform().local_scale();
    co_await engine::Wait{0.02f};
    auto& pulse = object->add_component<engine::TweenScale>();
    pulse.from = originalScale;
    // A tool at (1, 1, 1) swings towards (1.2, 1.2, 0); at 0.15 s each way, the 0.6 s wait holds
    // two full swings.
    pulse.to = {originalScale.x + 0.2f, originalScale.y + 0.2f, 0};
    pulse.duration = 0.15f;
    pulse.style = engine::TweenStyle::PingPong;
    engine::Ref<engine::TweenScale> tween(&pulse);
    co_await engine::Wait{0.6f};
    if (tween) engine::destroy(tween.get());
    object->transform().set_local_scale(originalScale);
}

}  // namespace Mother_Module
