/*
 * Closes the chin operation: after the stitches and the piodine, a bandage is wrapped round the
 * chin and the level fades out. The stitch and bottle classes only register themselves here and
 * take their behaviour from shared bases, apart from after_pouring, which fades the paste and
 * calls the next tool. In the bandage target, contact shows the happy face, and patchup moves the
 * bandage while a repeated call fills the clean bandage image step by step.
 */
#include "mother/chin/ChinClosing.h"

#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "mother/frame/Fade_Mother.h"

namespace Mother_Module {

engine::Sequence piodineCollisionChinSurgery::after_pouring() {
    if (piodinepasteImage) piodinepasteImage->cross_fade_alpha(0, 1, false);
    // Slightly longer than the one-second fade, so the paste is gone before the bottle is locked
    // and the panel moves on.
    co_await engine::Wait{1.1f};
    if (piodineDrag* d = bottle_drag()) d->canMove = false;
    co_await panel_next(0.43f);
}

bandageCollisionChinSurgery::bandageCollisionChinSurgery() {
    toolTag = "bandage";
    stepName = "patchup";
    contactSound = nullptr;
}

// The smile appears at the moment of contact, not at the end of the wrapping.
void bandageCollisionChinSurgery::on_contact(engine::Collider2D& /*other*/) {
    if (happyImage) happyImage->set_enabled(true);
}

// The repeating call in patchup names this plain method, which in turn starts the fill sequence.
void bandageCollisionChinSurgery::bandageFill() {
    start_sequence("bandageImageFill");
}

// Each run adds a fifth of the image, one frame after it was started.
engine::Sequence bandageCollisionChinSurgery::bandageImageFill() {
    co_await engine::NextFrame{};
    if (cleanBandage) cleanBandage->set_fill_amount(cleanBandage->fill_amount() + 0.2f);
}

engine::Sequence bandageCollisionChinSurgery::patchup() {
    co_await engine::Wait{0.1f};
    SoundControlPanel::Play(&SoundControlPanel::BandageSound, true);
    engine::iTween::move_to(*tool, {{"position", BandagedestinationPosition},
                                    {"time", 0.85f},
                                    {"easetype", "linear"},
                                    {"islocal", true}});
    // One fill now and repeats at 0.235, 0.47, 0.705 and 0.94 seconds make five steps of 0.2,
    // which fill an empty image exactly. The next repeat would come at 1.175, just after the
    // cancel at 1.16, so the interval, the wait and the step size have to be changed together.
    bandageFill();
    invoke_repeating("bandageFill", 0.235f, 0.235f);
    co_await engine::Wait{1.16f};
    cancel_invoke("bandageFill");
    SoundControlPanel::Play(&SoundControlPanel::BandageSound, false);
    hand_back();
    // The bandage gets this pause after hand_back before the panel is taken back and the fade
    // begins.
    co_await engine::Wait{0.301f};
    panel_takeback();
    fade_to(chinSurgeryPanel.get(), true);
}

void stitchtoolDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<stitchtoolDragChinSurgery>("Mother_Module.stitchtoolDragChinSurgery")
        .base<StitchToolDrag>();
}

void stitchtoolCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<stitchtoolCollisionChinSurgery>("Mother_Module.stitchtoolCollisionChinSurgery")
        .base<StitchSpotTarget>();
}

void piodineDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<piodineDragChinSurgery>("Mother_Module.piodineDragChinSurgery")
        .base<piodineDrag>();
}

void piodineCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<piodineCollisionChinSurgery>("Mother_Module.piodineCollisionChinSurgery")
        .base<PiodineTarget>();
}

void bandageDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<bandageDragChinSurgery>("Mother_Module.bandageDragChinSurgery")
        .base<ChinPieceDrag>();
}

void bandageCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<bandageCollisionChinSurgery>("Mother_Module.bandageCollisionChinSurgery")
        .base<DropTarget>()
        .field("happyImage", &bandageCollisionChinSurgery::happyImage)
        .field("chinSurgeryPanel", &bandageCollisionChinSurgery::chinSurgeryPanel)
        .field("BandagedestinationPosition", &bandageCollisionChinSurgery::BandagedestinationPosition)
        .field("cleanBandage", &bandageCollisionChinSurgery::cleanBandage)
        .field<engine::Ref<engine::GameObject>>("bandageHint", &bandageCollisionChinSurgery::Hint)
        .method("bandageFill", &bandageCollisionChinSurgery::bandageFill)
        .sequence("patchup", &bandageCollisionChinSurgery::patchup)
        .sequence("bandageImageFill", &bandageCollisionChinSurgery::bandageImageFill);
}

}  // namespace Mother_Module
