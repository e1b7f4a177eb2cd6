#pragma once

#include <string>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/PlayITween.h"
#include "levelgames/footcare/FootCareTool.h"

namespace levelgames {

class Picker_Pull;

// The picker (glass splinters, pins): closes its arms on a piece, stops following the finger and pulls the
// piece out with one full pull or two half pulls, measured from the pull point.
class Picker : public FootCareTool {
  public:
    int TotalObjectCount = 0;
    engine::Ref<engine::GameObject> _pickable, _pickableParent;
    engine::Vector3 _litePull, _completePull;
    float TimeToPull = 0;
    bool EmitParticals = false;
    engine::Ref<engine::GameObject> Particals;
    float DeclayInParticals = 0;
    bool Collition_Stayed = false;
    engine::Vector2 intpos;
    bool tapedOnPoint = false;
    engine::Ref<engine::GameObject> _pickerParent;
    engine::Ref<engine::GameObject> _picker_Object;
    engine::Vector2 force;
    engine::Ref<engine::GameObject> Wound_Point;
    engine::Ref<engine::GameObject> Frount, Back;
    engine::Vector3 Frount_object_open, Back_object_open, Frount_object_Close, Back_object_Close;
    float time_Picker_Animation = 0.2f;
    std::string _moving_SortingOrderName, _Default_SortingOrderName;
    bool HalfPulled = false;
    engine::Vector3 TwizzerIntialPostion;
    engine::Ref<PlayITween> MainCameraItween;
    bool halfpick = false;
    engine::Ref<Picker_Pull> pullPoint;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void CollionWork(engine::Collider2D& other);
    void OncollisionExitWork(engine::Collider2D& other);
    void OpenPicker();
    void ClosePicker();
    void Pick_Half(engine::Vector3 v);
    void Pick_Completely(engine::Vector3 v);
    void SetIntialPostion();
    void ToolWorkCompleted();
    void pointer_down(bool value);
    static void register_type();

  protected:
    MoveMe* drag() const override;

  private:
    void pull(const engine::Vector3& v);
    void pulled_out();
};

// The picker's pull point: where the pointer came onto it is where a pull is measured from. A press on it
// calls `pointerDown` (the scene binds the picker's pointer_down).
class Picker_Pull : public engine::Behaviour {
  public:
    engine::Ref<Picker> picker;
    float HalfPick = 10;
    float FullPick = 30;
    engine::Vector2 intpos;
    engine::Callbacks pointerDown;

    void OnMouseEnter() override;
    void OnMouseDown() override;
    static void register_type();
};

// The clipper: grabs the first child of a target, shakes it on a short pull and lets it go on a long one;
// its step ends through a binding of the scene. It reads the simpler sequencer's flags.
class Clipper : public FootCareTool {
  public:
    engine::Ref<engine::GameObject> Pimple, PimpleParent;
    engine::Vector3 ShakeSize;
    float TimeToPump = 0.2f;
    engine::Vector3 MaxPimpleSize;
    bool EmitParticals = false;
    engine::Ref<engine::GameObject> Particals;
    float DeclayInParticals = 0;
    bool Collition_Stayed = false;
    engine::Ref<engine::GameObject> TwizerParent;
    engine::Vector2 force;
    std::string SortingOrderName;
    engine::Vector2 intpos;
    bool tapedOnPoint = false;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnMouseEnter() override;
    void CollionWork(engine::Collider2D& other);
    void OnPress();
    void ToolWorkCompleted();
    void AnimationWork() {}
    static void register_type();

  protected:
    bool work_allowed() const override;
};

}  // namespace levelgames
