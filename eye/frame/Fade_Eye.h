#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/RunState.h"
#include "kit/SceneFade.h"

namespace frame {
class Exit_HeartInjection;
}

namespace eye {

// The eye scenes' fade. Each scene has its own; the newest is `instance`. A clear by FadeOut leaves the
// picture on; a darken-and-clear holds the back key off while it runs and gives it back once the exit
// popup's delay has passed after it.
class Fade_Eye : public kit::SceneFade {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<Fade_Eye> instance;
    };
    inline static engine::Ref<Fade_Eye>& instance = kit::RunState::of<RunValues>().instance;
    // The scene's back-key exit popup, found when the fade starts; may be missing.
    engine::Ref<frame::Exit_HeartInjection> exit;

    Fade_Eye() { offAfterFadeOut = false; }
    void Awake() override;

    static void register_type();

  protected:
    void on_start() override;
    void before_fade_in_fade_out() override;
    void after_fade_in_fade_out() override;

  private:
    engine::Sequence reArmExit(float delay);
};

}  // namespace eye
