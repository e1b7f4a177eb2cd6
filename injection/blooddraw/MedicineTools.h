/*
 * Declares a syringe that is used twice, at the tray and at the arm, and a plaster that is used
 * once. Both fill in the hooks of ClassicTool, and their sequences carry the work on after a hit.
 * The syringe's flags record which trip and which stroke it is on.
 */
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "injection/blooddraw/ClassicTool.h"

namespace Injection_Module {

class SwitchNextScene;

// The medicine syringe: filled on the medicine tray by pulling the plunger, carried to the arm and emptied
// by pushing it.
class InjectionToolScript : public ClassicTool {
  public:
    // True until the fill is done; it picks the hint and the resting place.
    bool toolUseFirst = true;
    engine::Ref<engine::GameObject> hint3;
    engine::Ref<engine::GameObject> hint2;
    engine::Ref<engine::GameObject> hint4;
    engine::Ref<engine::GameObject> injectionHandle;
    engine::Ref<engine::GameObject> fluidFill;
    // Gate for both strokes: drags count only while it is set, and fillMedicineBool or insertBool
    // then names the stroke.
    bool injectionHandleBool = false;
    bool fillMedicineBool = false;
    bool insertBool = false;
    bool toolFinishBool = false;
    engine::Ref<engine::Collider2D> injectionColl;
    engine::Ref<engine::GameObject> injectionRedPoint;
    engine::Ref<engine::GameObject> particles;

    InjectionToolScript();

    void fillingDrag();
    engine::Sequence injectionCollMedicineDone();
    engine::Sequence fillingDone();
    engine::Sequence InjectionMoveBack();
    engine::Sequence injectionCollDone();
    engine::Sequence InsertDone();

    // Local position where the filled syringe waits for the trip to the arm.
    static constexpr engine::Vector3 kParked{-31, 269, 0};

    static void register_type();

  protected:
    bool is_target(const engine::Collider2D& other) const override;
    void on_hit(engine::Collider2D& target) override;
    engine::GameObject* patientHint() const override;
    void glide_home() override;
    void ready_again() override;

  private:
    // Pointer at the last drag that passed the gate; the next one is compared with its y.
    engine::Vector2 lastTouchPosition;
};

// The plaster on the red mark: it ends the classic flow.
class SaniplastTool : public ClassicTool {
  public:
    engine::Ref<SwitchNextScene> _switchNextScene;

    SaniplastTool();
    engine::Sequence ToolDone();

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
};

}  // namespace Injection_Module
