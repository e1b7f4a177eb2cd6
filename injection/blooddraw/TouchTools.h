#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "injection/blooddraw/BloodDrawFrame.h"
#include "kit/Turn.h"

namespace frame {
class Exit_HeartInjection;
}

namespace Injection_Module {

class SoundEffectPlay;

// The one drag driver of a blood-draw scene, on "ControllerObject": every draggable element of the scene
// sends it its begin-drag, drag and end-drag with its own rectangle. A tray icon hides and its moving copy
// follows the finger; a drop that no target took glides the copy home and brings the icon back with a pulse.
// It also runs the scene's frame (fade, first tool, banner, corner menu, home, the switch to the next scene)
// and the arm and syringe gestures.
class TouchTools : public BloodDrawScreen, public kit::Turn {
  public:
    engine::Ref<engine::GameObject> BloodParticleTesting;
    engine::Ref<engine::GameObject> Tool1;
    engine::Ref<engine::GameObject> movingInjectionGp1;

    void Start() override;

    void BeginDrag(engine::GameObject* image);
    void Drag(engine::GameObject* image);
    void EndDrag(engine::GameObject* image);

    engine::Sequence DisableImage(engine::GameObject* obj);
    engine::Sequence ButtonViberation(engine::GameObject* obj);
    engine::Sequence NextToolAnimate(engine::GameObject* obj);

    void CallGamePlay2();
    void CallGamePlay3();
    void CallGamePlay4();
    void CallGamePlay5();
    engine::Sequence NextGamePlay();
    void LoadScene();

    void HomeButton();

    // The arm (scenes 2 and 4).
    void beltStretchFunction(engine::GameObject* image);
    void beltShrinkFunction(engine::GameObject* image);
    void HandPressFunction(engine::GameObject* image);
    void SyrengeMoveOut(engine::GameObject* image);
    engine::Sequence HandPressAnimation(engine::GameObject* obj);
    engine::Sequence ReverseHandAnimation(engine::GameObject* obj);

    // The syringe's plunger (scenes 3 and 4) and the test panel (scene 3).
    void injectionFillingDrag(engine::GameObject* image);
    void injectionFillingDrag2(engine::GameObject* image);
    void BloodParticleScene();
    void BackButtonTestingScene();

    // A drag acts on an element that is not locked, an arm or plunger gesture once its step has come.
    bool acts_now(std::string_view method, const engine::GameObject* argument) const override;

    int gamePlayNo() const { return GamePlayNo; }
    engine::GameObject* dragged() const { return imageToMove.get(); }

    static void register_type();

  private:
    void switchTo(int no, bool buttonSound);
    void plunger(engine::GameObject* image, bool scene4);
    engine::Sequence FillDone(bool scene4);

    engine::Ref<engine::GameObject> imageToMove;
    engine::Ref<frame::Exit_HeartInjection> exit;
    engine::Vector2 lastTouchPosition;
    bool tweenDestroy = true;
    int GamePlayNo = 0;
};

}  // namespace Injection_Module
