#pragma once

#include "engine/Ref.h"
#include "kit/RunState.h"
#include "kit/SceneFade.h"

namespace dentist {

// The dentist scenes' fade: each scene has its own and the newest to start is `_instance`. A load that fails
// clears it at once, so that no darkened picture is left over the running scene.
class Fade_Dentist : public kit::SceneFade {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<Fade_Dentist> _instance;
    };
    inline static engine::Ref<Fade_Dentist>& _instance = kit::RunState::of<RunValues>()._instance;

    Fade_Dentist() { clearOnFailedLoad = true; }

    static void register_type();

  protected:
    void on_start() override { _instance = this; }
};

}  // namespace dentist
