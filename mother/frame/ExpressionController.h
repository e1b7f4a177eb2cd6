#pragma once

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "mother/MotherSingleton.h"

namespace Mother_Module {

// The patient's mouth: each expression switches its image on and is remembered; NormalFace hides the one
// shown last.
class ExpressionController : public Mother_Module::Singleton<ExpressionController> {
  public:
    engine::Ref<engine::Image> Happy;
    engine::Ref<engine::Image> Smile;
    engine::Ref<engine::Image> Pain;
    engine::Ref<engine::Image> thermometerFace;

    void HappyFace() { show(Happy); }
    void SmileFace() { show(Smile); }
    void PainFace() { show(Pain); }
    void ThermometerFace() { show(thermometerFace); }
    void NormalFace();

    static void register_type();

  private:
    void show(engine::Ref<engine::Image>& face);
    engine::Ref<engine::Image> currentExpression;
};

// Steps reach the face through these: a scene without one keeps its step going.
void show_face(void (ExpressionController::*face)());

}  // namespace Mother_Module
