#pragma once

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "legclinic/tools/LegTool.h"

namespace FootSurgery_Module {

// The syringe: laid on a spot, it draws the spot's content out when the child starts the drawing (a tap).
class InjectionToolScript : public LegTool {
  public:
    engine::Ref<engine::GameObject> GO_medicine;
    engine::Ref<engine::GameObject> GO_InjectionStick;
    engine::Vector3 injectionStickTweenPosition;

    bool isSucking() const { return isSucking_; }

    void StartSucking();
    engine::Sequence StartDirtAnimationRoutine();
    engine::Sequence AnimateSucktion();
    engine::Sequence DoneRemovingDirt();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;

  private:
    engine::Ref<engine::GameObject> thisDirt;
    engine::Ref<engine::Image> medicineImage;
    engine::Vector3 defaultStickPosition;
    bool isSucking_ = false;
};

// The closing bandage: one per wound, and after the last wound the level ends.
class BandageToolScript : public LegTool {
  public:
    engine::Ref<engine::GameObject> GO_bandageSprite;

    void MoveOut();
    void SetLevelPref();
    engine::Sequence BandageStep();
    static void register_type();

  protected:
    void on_contact(engine::GameObject& target) override;
};

}  // namespace FootSurgery_Module
