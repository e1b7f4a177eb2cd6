#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"

namespace frame {

// The persistent full-screen fade of the hub's animated screen and the heart family.
class Fade : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<Fade> _Fade;
        bool KeepFaded = false;
    };
    inline static engine::Ref<Fade>& _Fade = kit::RunState::of<RunValues>()._Fade;
    // Skips the start fade when set at the moment the fade object starts.
    inline static bool& KeepFaded = kit::RunState::of<RunValues>().KeepFaded;

    engine::Ref<engine::Image> imgOfFade;
    bool delayFadeInStart = false;

    void FadeIn();
    void FadeOut();
    void FadeInFadeOut();
    void ScreenLoad();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void register_type();

  private:
    engine::Sequence screenLoadEnd();
    engine::Sequence fadeOutEnd();
    engine::Sequence fadeInFadeOutE();
    static void setQuitLoading(bool loading);
    // A load that failed leaves the running scene: the fade clears at once and stops catching touches.
    void clearAfterFailedLoad();

    int failedLoadListener_ = 0;
};

}  // namespace frame
