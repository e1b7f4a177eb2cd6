#pragma once

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "kit/SceneFade.h"
#include "mother/frame/Exit.h"

namespace Mother_Module {

// The mother scenes' opening fade, the shared scene fade started as soon as it is created; darkening towards
// a scene change first stops the scene's exit popup, so it cannot freeze the game while the scene loads.
class FadeAtSceneStart : public kit::SceneFade {
  public:
    engine::Ref<Exit> exit;

    void Awake() override { begin(); }
    void Start() override {}

    static void register_type();

  protected:
    void on_start() override { exit = engine::find_object_of_type<Exit>(); }
    void before_fade_in() override;
};

}  // namespace Mother_Module
