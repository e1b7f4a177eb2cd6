#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/RunState.h"
#include "kit/SceneFade.h"

namespace FootSurgery_Module {

// The leg clinic's cover-image fade, the newest of which callers reach through `_instance`; its fast pair
// covers and uncovers in half a second. A scene component, not kept across scenes; a load that fails gives
// the screen back.
class Fade : public kit::SceneFade {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<Fade> _instance;
    };
    inline static engine::Ref<Fade>& _instance = kit::RunState::of<RunValues>()._instance;

    Fade() { clearOnFailedLoad = true; }

    void FadeInFast();
    void FadeOutFast();
    engine::Sequence FadeOutFastE();

    static void register_type();

  protected:
    void on_start() override { _instance = this; }
};

}  // namespace FootSurgery_Module
