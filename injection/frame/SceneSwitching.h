#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "kit/SceneFade.h"

namespace Injection_Module {

// The hospital's full-screen fade: each scene opens under it and darkens it before the next one.
class Fade : public kit::SceneFade {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<Fade> _instance;
    };
    // The fade of the last scene that started.
    inline static engine::Ref<Fade>& _instance = kit::RunState::of<RunValues>()._instance;

    // A load that fails leaves the child in this scene: the black picture must not stay over it. The scenes'
    // controls (the card's Next, the cuff, the hand) answer while the opening clear still runs.
    Fade() {
        clearOnFailedLoad = true;
        touchesOnlyWhileDarkening = true;
    }

    static void register_type();

  protected:
    void on_start() override { _instance = this; }
};

// Hands over to the next scene of the chain: darkens the fade, waits a second and loads. The scenes that
// depend on the patient or the variant are chosen when the wait ends.
class SwitchNextScene : public engine::Behaviour {
  public:
    void Start() override;

    void switchtoDetailScene();
    void switchtoGP1Scene();
    void switchtoGP2Scene();
    void switchtoGP3Scene();
    void switchtoGP4Scene();
    void switchtoFinalScene();
    void switchtoGP1Scene_BloodDraw();

    // Which scene each choice gives right now.
    static std::string gp2Scene();
    static std::string gp3Scene();

    static void register_type();

  private:
    enum class Next { GP1, GP2, GP3, GP4, Final, BloodDraw1 };
    void fadeAndLoad(Next next);
    engine::Sequence LoadAfterFade(Next next);
    engine::Ref<Fade> _fade;
};

// The loading panel's bar: fills by 0.02 every 0.07 s with the filling sound, the three circles starting
// half a second apart.
class LoadingScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> BarImage;
    std::vector<engine::Ref<engine::Animator>> circleAnimators;

    void Start() override;
    void FillAmountFunction();
    engine::Sequence CirclesOn();

    static void register_type();
};

}  // namespace Injection_Module
