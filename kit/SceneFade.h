#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

namespace kit {

// How dark a fade holds while it covers a change (the seconds of banner, interstitial and load before the
// next scene, a panel switched under it): the scene stays faintly seen, as one flat colour on the whole
// screen tells a child the game is broken.
inline constexpr float kHeldFadeAlpha = 0.8f;

// The full-screen picture a hospital scene opens under: it covers the screen and clears over 2 s, then
// switches itself off so that it catches no touch. Before a scene change the game darkens it over 1 s; one
// call darkens and clears it again. Each hospital's fade is a named variant that fills in what it adds
// around these steps (an exit popup it stops or re-arms, a static that names it, whether a clear switches
// the picture off).
//
// The alpha changes are cross-fades on real time, so they run while the game is paused; the waits that
// switch the picture off are game time.
class SceneFade : public engine::Behaviour {
  public:
    // The picture on the fade's own object, taken when the fade starts; its colour is scene data.
    engine::Ref<engine::Image> imgOfFade;
    // The scene-start clear waits `delayAmount` seconds first.
    bool delayFadeInStart = false;
    float delayAmount = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Scene start: opaque at once, clear over 2 s, off 2 s later.
    void ScreenLoad();
    // Darken: on, transparent at once, dark (kHeldFadeAlpha) over 1 s; it stays on until the scene changes.
    void FadeIn();
    // Clear: opaque at once, transparent over 1 s.
    void FadeOut();
    // Darken over 1 s, hold, clear over 1 s, off.
    void FadeInFadeOut();

    engine::Sequence DisableFadeImage();
    engine::Sequence FadeOutE();
    engine::Sequence FadeInThenFadeOutAnimE();

    static void register_type();

  protected:
    SceneFade() = default;

    // Whether FadeOut switches the picture off once clear.
    bool offAfterFadeOut = true;
    // Whether the picture lets presses through while it clears, catching them only while it darkens before a
    // scene change (and then as the scene set it). A scene whose controls come alive before the clear ends
    // needs this.
    bool touchesOnlyWhileDarkening = false;
    // Whether a scene load that fails clears and switches off the picture at once, so that no darkened
    // picture is left over the running scene. Read in Awake: a variant that sets it and overrides Awake
    // calls SceneFade::Awake.
    bool clearOnFailedLoad = false;

    // Variation points, in the order the steps call them; none does anything here.
    // The picture is taken, before the scene-start clear is scheduled.
    virtual void on_start() {}
    virtual void before_fade_in() {}
    virtual void before_fade_in_fade_out() {}
    // The picture is off again after a darken-and-clear.
    virtual void after_fade_in_fade_out() {}

    // Takes the picture and schedules the scene-start clear; Start calls it, a variant that starts on
    // creation calls it from Awake instead.
    void begin();
    void set_alpha_now(float alpha);

  private:
    void clearAfterFailedLoad();
    // As the scene set it, for the darkening.
    bool catches_ = true;
    void catch_touches(bool darkening);
    int failedLoadListener_ = 0;
};

}  // namespace kit
