#include "mother/brain/BrainPlate.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "mother/frame/HintController.h"

namespace Mother_Module {

namespace {

void slide(engine::GameObject* object, bool in) {
    auto* tween = object ? object->get_component<engine::TweenPosition>() : nullptr;
    if (!tween) return;
    tween->set_enabled(true);
    tween->play(in);
}

void slide_off(engine::GameObject* object) {
    if (auto* tween = object ? object->get_component<engine::TweenPosition>() : nullptr)
        tween->set_enabled(false);
}

template <class T>
void enable(engine::GameObject* object, bool on) {
    if (auto* c = object ? object->get_component<T>() : nullptr) c->set_enabled(on);
}

}  // namespace

// ---- the plate

steelPlateCollision::steelPlateCollision() {
    toolTag = "steelPlate";
    stepName = "nextTool";
    contactSound = &SoundControlPanel::PlaySteelPlate;
    switchesToolColliderOff = false;
}

void steelPlateCollision::on_contact(engine::Collider2D& /*other*/) {
    mark_hint_done(steelplateHint.get());
}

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

screwCollision::screwCollision() {
    toolTag = "screw";
}

void screwCollision::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::PlayScrewSound);
    tool = &other.game_object();
    mark_hint_done(screwHint.get());
    if (auto* picture = tool->get_component<engine::Image>()) picture->set_enabled(false);
    // The hidden screw flies back to the tray: the next drag events of this touch do nothing.
    if (ToolDrag* d = drag()) d->EndDrag();
    if (auto* seated = get_component<engine::Image>()) seated->set_enabled(true);
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    collisionCount.count_one();
    engine::log_info(std::to_string(collisionCount.count()));
    start_sequence("retainScrew");
}

engine::Sequence screwCollision::retainScrew() {
    co_await engine::Wait{0.301f};
    if (collisionCount.count() <= 6) {
        if (auto* picture = tool->get_component<engine::Image>()) picture->set_enabled(true);
        co_return;
    }
    // Screws seated close together reach here more than once past the seventh: only the first hands over.
    if (!collisionCount.reached()) co_return;
    slide(screwHolder.get(), false);
    co_await engine::Wait{0.1f};
    for (auto& hole : screwColliders)
        if (hole) hole->set_enabled(true);
    if (drillImage) drillImage->raycast_target = true;
}

// ---- the drill

drillDrag::drillDrag() {
    gate = Gate::Panel;
    rotatesOnPickUp = true;
}

void drillDrag::Start() {
    ToolDrag::Start();
    if (thisImage()) thisImage()->raycast_target = false;
    hasDrilled = false;
}

void drillDrag::on_pick_up() {
    if (hint) hint->set_active(false);
    ToolDrag::on_pick_up();
}

void drillDrag::glide_home() {
    if (!hasDrilled) ToolDrag::glide_home();
}

engine::Sequence drillDrag::reset() {
    co_await engine::Wait{0.1f};
    if (!hasDrilled) {
        ShowTrayPicture();
        co_await engine::Wait{0.05f};
    } else {
        co_await engine::Wait{0.05f};
        hasDrilled = false;
        co_await engine::Wait{0.05f};
    }
    set_raycast(true);
}

void drillCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("screwFit")) return;
    auto* drill = get_component<drillDrag>();
    if (!drill) return;
    drillCount.count_one();
    drillDrag::hasDrilled = true;
    drill->canMove = false;
    screw = &other.game_object();
    if (HintController* hints = drill->hint_controller()) hints->DisableHint(hints->hints);
    if (auto* hole = screw->get_component<screwCollision>()) mark_hint_done(hole->drillingHint.get());
    other.set_enabled(false);
    transform().set_parent(&screw->transform());
    transform().set_local_position(screwPosition);
    if (originalParent) transform().set_parent(&originalParent->transform());
    start_sequence("drillMachine");
}

engine::Sequence drillCollision::drillMachine() {
    auto* drill = get_component<drillDrag>();
    co_await engine::Wait{0.7f};
    enable<engine::TweenRotation>(screw.get(), true);
    SoundControlPanel::Play(&SoundControlPanel::DrillSound, true);
    enable<engine::TweenScale>(&game_object(), true);
    co_await engine::Wait{0.4f};
    enable<engine::TweenRotation>(screw.get(), false);
    enable<engine::TweenScale>(&game_object(), false);
    SoundControlPanel::Play(&SoundControlPanel::DrillSound, false);
    transform().set_local_scale({1, 1, 1});
    if (drillCount.reached()) {
        if (originalParent) transform().set_parent(&originalParent->transform());
        drillDrag::hasDrilled = false;
        drill->canMove = true;
        drill->EndDrag();
        co_await engine::Wait{0.301f};
        slide(cleanskinHolder.get(), true);
        co_await engine::Wait{0.301f};
        slide_off(cleanskinHolder.get());
        co_return;
    }
    drill->canMove = true;
    drill->EndDrag();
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
    engine::Registry::instance()
        .add<screwCollision>("Mother_Module.screwCollision")
        .base<DropTarget>()
        .field("screwHint", &screwCollision::screwHint)
        .field("drillingHint", &screwCollision::drillingHint)
        .field("screwHolder", &screwCollision::screwHolder)
        .field("screwColliders", &screwCollision::screwColliders)
        .field("drillImage", &screwCollision::drillImage)
        .sequence("retainScrew", &screwCollision::retainScrew);
    engine::RunStatics::add("Mother_Module.screwCollision", [] { collisionCount.reset(); });
}

void drillDrag::register_type() {
    engine::Registry::instance()
        .add<drillDrag>("Mother_Module.drillDrag")
        .base<ToolDrag>()
        .field("hint", &drillDrag::hint)
        .field<engine::Vector3>("drillRotation", &drillDrag::pickupRotation);
    engine::RunStatics::add("Mother_Module.drillDrag", [] { hasDrilled = false; });
}

void drillCollision::register_type() {
    engine::Registry::instance()
        .add<drillCollision>("Mother_Module.drillCollision")
        .field("originalParent", &drillCollision::originalParent)
        .field("screwPosition", &drillCollision::screwPosition)
        .field("cleanskinHolder", &drillCollision::cleanskinHolder)
        .sequence("drillMachine", &drillCollision::drillMachine);
}

}  // namespace Mother_Module
