/*
 * Switches the patient's face images on and off, remembering the latest one so that NormalFace can
 * hide it without being told which it was.
 */
#include "mother/frame/ExpressionController.h"

#include "engine/Reflection.h"

namespace Mother_Module {

// Leaves an earlier face on, so NormalFace has to come before a change from one expression to
// another; otherwise the earlier image is no longer remembered.
void ExpressionController::show(engine::Ref<engine::Image>& face) {
    face->set_enabled(true);
    currentExpression = face;
}

void ExpressionController::NormalFace() {
    if (currentExpression) currentExpression->set_enabled(false);
}

// Takes a member function, so a step can name its face without looking up the controller.
void show_face(void (ExpressionController::*face)()) {
    if (engine::Ref<ExpressionController> c = ExpressionController::Instance()) (c.get()->*face)();
}

void ExpressionController::register_type() {
    engine::Registry::instance()
        .add<ExpressionController>("Mother_Module.ExpressionController")
        .field("Happy", &ExpressionController::Happy)
        .field("Smile", &ExpressionController::Smile)
        .field("Pain", &ExpressionController::Pain)
        .field("thermometerFace", &ExpressionController::thermometerFace)
        .method("HappyFace", &ExpressionController::HappyFace)
        .method("SmileFace", &ExpressionController::SmileFace)
        .method("PainFace", &ExpressionController::PainFace)
        .method("ThermometerFace", &ExpressionController::ThermometerFace)
        .method("NormalFace", &ExpressionController::NormalFace);
}

}  // namespace Mother_Module
