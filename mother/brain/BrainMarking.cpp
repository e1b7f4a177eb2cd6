/*
 * Sets up the targets for the marker and scalpel strokes and publishes them, with their drag
 * tools, to the reflection registry. The constructors fill in the inherited tool tag and step
 * name, and the protected overrides supply what differs between the tools: the sound, the animator
 * controller and, for the scalpel, a picture swap after the stroke.
 */
#include "mother/brain/BrainMarking.h"

#include "engine/Reflection.h"
#include "mother/frame/SoundControlPanel.h"

namespace Mother_Module {

markerCollision::markerCollision() {
    toolTag = "marker";
    // Must stay equal to the sequence name given in register_type.
    stepName = "markerDraw";
}

void markerCollision::sound(bool on) {
    SoundControlPanel::Play(&SoundControlPanel::PlayMarker, on);
}

scalpelCollision::scalpelCollision() {
    toolTag = "scalpel";
    stepName = "scalpelCut";
    // Only the scalpel sets its own browseWait; the marker keeps the inherited value.
    browseWait = 0.91f;
}

void scalpelCollision::sound(bool on) {
    SoundControlPanel::Play(&SoundControlPanel::PlayCuttingSound, on);
}

// Each picture is tested separately, so an unset one skips just its own change. The injury picture
// needs both references because its sprite is copied from skinInjuryCut.
void scalpelCollision::after_stroke() {
    if (brainImage) brainImage->set_enabled(true);
    if (markingImage) markingImage->set_enabled(false);
    if (skinInjuryImage && skinInjuryCut) skinInjuryImage->sprite = skinInjuryCut->sprite;
}

// The inherited pickupRotation is published as markerRotation here and as scalpelRotation below,
// so each tool's data fills the same base member under its own key.
void markerDrag::register_type() {
    engine::Registry::instance()
        .add<markerDrag>("Mother_Module.markerDrag")
        .base<MarkingDrag>()
        .field<engine::Vector3>("markerRotation", &markerDrag::pickupRotation);
}

void scalpelDrag::register_type() {
    engine::Registry::instance()
        .add<scalpelDrag>("Mother_Module.scalpelDrag")
        .base<MarkingDrag>()
        .field<engine::Vector3>("scalpelRotation", &scalpelDrag::pickupRotation);
}

void markerCollision::register_type() {
    engine::Registry::instance()
        .add<markerCollision>("Mother_Module.markerCollision")
        .base<AnimatedStrokeTarget>()
        .field("MarkingDraw", &markerCollision::MarkingDraw)
        .field<engine::Ref<engine::GameObject>>("markerHint", &markerCollision::Hint)
        .sequence("markerDraw", &markerCollision::markerDraw);
}

void scalpelCollision::register_type() {
    engine::Registry::instance()
        .add<scalpelCollision>("Mother_Module.scalpelCollision")
        .base<AnimatedStrokeTarget>()
        .field("ScalpelCut", &scalpelCollision::ScalpelCut)
        .field("markingImage", &scalpelCollision::markingImage)
        .field("skinInjuryImage", &scalpelCollision::skinInjuryImage)
        .field("skinInjuryCut", &scalpelCollision::skinInjuryCut)
        .field("brainImage", &scalpelCollision::brainImage)
        .field<engine::Ref<engine::GameObject>>("scalpelHint", &scalpelCollision::Hint)
        .sequence("scalpelCut", &scalpelCollision::stroke);
}

}  // namespace Mother_Module
