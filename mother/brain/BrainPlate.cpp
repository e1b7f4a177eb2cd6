/*
 * Plays the tray changes around the steel plate: contact ticks off the hint, nextTool swaps the
 * plate's tray for the screw tray and moves the panel on, and the last driven screw brings in the
 * clean skin. The steps are timed by waits alone, so changing one delay shifts everything after
 * it.
 */
#include "mother/brain/BrainPlate.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "mother/frame/StepActions.h"

namespace Mother_Module {

namespace {

// Switches off the object's position tween once a slide has had its time; a null object or one
// without the tween is ignored.
void slide_off(engine::GameObject* object) {
    if (auto* tween = object ? object->get_component<engine::TweenPosition>() : nullptr)
        tween->set_enabled(false);
}

}  // namespace

// ---- the plate

steelPlateCollision::steelPlateCollision() {
    toolTag = "steelPlate";
    // Names the sequence registered below, so both strings have to change together.
    stepName = "nextTool";
    contactSound = &SoundControlPanel::PlaySteelPlate;
    switchesToolColliderOff = false;
}

void steelPlateCollision::on_contact(engine::Collider2D& /*other*/) {
    mark_hint_done(steelplateHint.get());
}

// Counted from its start, the plate's tray leaves at 0.6 s, its tween stops at 0.901 s, the screw
// tray enters at 1.001 s and the panel browses at 1.311 s. The sequence dereferences tool, which
// must be set before it runs.
engine::Sequence steelPlateCollision::nextTool() {
    co_await engine::Wait{0.1f};
    engine::iTween::scale_to(*tool, {{"scale", engine::Vector3(1, 1, 1)}, {"islocal", true}});
    co_await engine::Wait{0.5f};
    slide(steelholder.get(), false);
    panel_takeback();
    co_await engine::Wait{0.301f};
    slide_off(steelholder.get());
    co_await engine::Wait{0.1f};
    slide(screwHolder.get(), true);
    co_await engine::Wait{0.31f};
    panel_browse();
}

// ---- screws

screwDrag::screwDrag() {
    hidesHintOnPickUp = false;
    hintBackOnReset = true;
}

// The clean skin's tray starts moving at 0.301 s and its tween is switched off at 0.602 s, after
// the slide has had the same 0.301 s that nextTool allows.
engine::Sequence drillCollision::after_last() {
    co_await engine::Wait{0.301f};
    slide(cleanskinHolder.get(), true);
    co_await engine::Wait{0.301f};
    slide_off(cleanskinHolder.get());
}

void steelplateDrag::register_type() {
    engine::Registry::instance().add<steelplateDrag>("Mother_Module.steelplateDrag").base<PlacedPieceDrag>();
}

void steelPlateCollision::register_type() {
    engine::Registry::instance()
        .add<steelPlateCollision>("Mother_Module.steelPlateCollision")
        .base<DropTarget>()
        .field("steelplateHint", &steelPlateCollision::steelplateHint)
        .field("steelholder", &steelPlateCollision::steelholder)
        .field("screwHolder", &steelPlateCollision::screwHolder)
        .sequence("nextTool", &steelPlateCollision::nextTool);
}

void screwDrag::register_type() {
    engine::Registry::instance()
        .add<screwDrag>("Mother_Module.screwDrag")
        .base<PlacedPieceDrag>()
        .field<engine::Ref<engine::GameObject>>("hint", &screwDrag::Hint);
}

void screwCollision::register_type() {
    engine::Registry::instance().add<screwCollision>("Mother_Module.screwCollision").base<ScrewHoleTarget>();
}

void drillDrag::register_type() {
    engine::Registry::instance().add<drillDrag>("Mother_Module.drillDrag").base<DrillTool>();
}

void drillCollision::register_type() {
    engine::Registry::instance()
        .add<drillCollision>("Mother_Module.drillCollision")
        .base<DrillContact>()
        .field("cleanskinHolder", &drillCollision::cleanskinHolder);
}

}  // namespace Mother_Module
