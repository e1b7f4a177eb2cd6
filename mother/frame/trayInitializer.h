#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenPosition.h"

namespace Mother_Module {

// The tray's first slide-in keeps the start delay the scene gives it; every later slide starts at once.
class trayInitializer : public engine::Behaviour {
  public:
    engine::Ref<engine::TweenPosition> tweenPoisitonOfTray;

    void Awake() override { start_sequence("normalize"); }
    engine::Sequence normalize();

    static void register_type();
};

}  // namespace Mother_Module
