/*
 * Fastens screws in two phases: each hole takes a dragged screw and shows its own picture of it,
 * then the drill is brought to the screws one by one. The holes share the counter behind seated(),
 * and the last screw clears the holder away, switches the colliders on and makes the drill
 * touchable. From there DrillContact runs the drilling and steers DrillTool through canMove and
 * drilled(). That flag decides whether a released drill goes home or stays out.
 */
#include "mother/frame/ScrewFamily.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"

namespace Mother_Module {

namespace {

// Switches a component on or off, and skips a null object or one without that component.
template <class T>
void enable(engine::GameObject* object, bool on) {
    if (auto* c = object ? object->get_component<T>() : nullptr) c->set_enabled(on);
}

}  // namespace

// ---- the holes

engine::Image* ScrewHoleTarget::seated_picture() const {
    // Holes without a separate child picture show the screw in their own Image.
    return childScrewImage ? childScrewImage.get() : get_component<engine::Image>();
}

void ScrewHoleTarget::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::PlayScrewSound);
    tool = &other.game_object();
    mark_hint_done(screwHint.get());
    if (auto* picture = tool->get_component<engine::Image>()) picture->set_enabled(false);
    // The hidden screw flies back to the holder: the next drag events of this touch do nothing.
    if (ToolDrag* d = drag()) d->EndDrag();
    if (engine::Image* in_hole = seated_picture()) in_hole->set_enabled(true);
    // Keeps this hole from counting a second screw; enableColliders() switches the listed
    // colliders on for the drilling.
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    seated().count_one();
    engine::log_info(std::to_string(seated().count()));
    start_sequence("retainScrew");
}

void ScrewHoleTarget::enableColliders() {
    for (auto& hole : screwColliders)
        if (hole) hole->set_enabled(true);
}

// Each seated screw starts one run of this. Below the goal it shows the dragged screw again for
// the next hole; at the goal the screw stays hidden and the drilling is prepared.
engine::Sequence ScrewHoleTarget::retainScrew() {
    co_await engine::Wait{0.301f};
    // The count is read after the wait, not at the contact. With a goal of 4, if the fourth screw
    // lands 0.2 s after the third, the third's run already reads 4 here and does the hand-over.
    if (seated().count() < seated().goal()) {
        if (auto* picture = tool->get_component<engine::Image>()) picture->set_enabled(true);
        co_return;
    }
    // Screws seated close together reach here more than once past the last: only the first hands over.
    if (!seated().reached()) co_return;
    if (hint) hint->set_active(true);
    slide(screwHolder.get(), false);
    co_await engine::Wait{0.1f};
    enableColliders();
    on_all_seated();
}

void ScrewHoleTarget::on_all_seated() {
    // Counterpart of DrillTool::Start(), which leaves the drill untouchable until the screws are
    // seated.
    if (drillImage) drillImage->raycast_target = true;
}

// ---- the drill

DrillTool::DrillTool() {
    gate = Gate::Panel;
    rotatesOnPickUp = true;
}

void DrillTool::Start() {
    ToolDrag::Start();
    if (thisImage()) thisImage()->raycast_target = false;
    drilled() = false;
}

void DrillTool::on_pick_up() {
    if (hint) hint->set_active(false);
    ToolDrag::on_pick_up();
}

// With drilled() set, the drill stays where it was released instead of gliding back.
void DrillTool::glide_home() {
    if (!drilled()) ToolDrag::glide_home();
}

// Touch comes back on both paths. An unused drill gets its tray picture back and waits 0.1 s plus
// resetStep. After drilling, the wait is 0.1 s, then drilledWait (or resetStep when that is 0),
// then resetStep, with drilled() cleared in between.
engine::Sequence DrillTool::reset() {
    co_await engine::Wait{0.1f};
    if (!drilled()) {
        ShowTrayPicture();
        co_await engine::Wait{resetStep};
    } else {
        co_await engine::Wait{drilledWait > 0 ? drilledWait : resetStep};
        drilled() = false;
        co_await engine::Wait{resetStep};
    }
    set_raycast(true);
}

engine::GameObject* DrillContact::turning() const {
    return screw.get();
}

void DrillContact::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("screwFit")) return;
    auto* drill = get_component<DrillTool>();
    if (!drill) return;
    // Counted at the contact, so drillCount already includes this screw when drillMachine() asks
    // whether it was the last.
    drillCount.count_one();
    drill->drilled() = true;
    // Holds the drill on the screw while it runs; drillMachine() gives the movement back.
    drill->canMove = false;
    screw = &other.game_object();
    if (HintController* hints = drill->hint_controller()) hints->DisableHint(hints->hints);
    if (auto* hole = screw->get_component<ScrewHoleTarget>()) mark_hint_done(hole->drillingHint.get());
    // A drilled screw cannot trigger again, which keeps the count at one per screw.
    other.set_enabled(false);
    transform().set_parent(&screw->transform());
    // screwPosition is relative to the screw, so the parent has to change first.
    transform().set_local_position(screwPosition);
    if (backUnderSlotAtOnce && originalParent) transform().set_parent(&originalParent->transform());
    start_sequence("drillMachine");
}

engine::Sequence DrillContact::drillMachine() {
    auto* drill = get_component<DrillTool>();
    co_await engine::Wait{startWait};
    // The rotation runs on whatever turning() returns, the scale tween on the drill itself.
    enable<engine::TweenRotation>(turning(), true);
    SoundControlPanel::Play(&SoundControlPanel::DrillSound, true);
    enable<engine::TweenScale>(&game_object(), true);
    co_await engine::Wait{drillTime};
    enable<engine::TweenRotation>(turning(), false);
    enable<engine::TweenScale>(&game_object(), false);
    SoundControlPanel::Play(&SoundControlPanel::DrillSound, false);
    if (originalParent) transform().set_parent(&originalParent->transform());
    // The scale tween may be stopped mid-swing, so the size is put back by hand.
    transform().set_local_scale({1, 1, 1});
    // More screws remain: drilled() is still set when the drag ends, so the drill does not glide
    // home.
    if (!drillCount.reached()) {
        drill->canMove = true;
        drill->EndDrag();
        co_return;
    }
    // After the last screw the flag has to be cleared before EndDrag(), or glide_home() would
    // refuse to take the drill back.
    drill->drilled() = false;
    drill->canMove = true;
    drill->EndDrag();
    co_await after_last();
}

void ScrewHoleTarget::register_type() {
    engine::Registry::instance()
        .add<ScrewHoleTarget>("Mother_Module.ScrewHoleTarget")
        .base<DropTarget>()
        .field("screwHint", &ScrewHoleTarget::screwHint)
        .field("drillingHint", &ScrewHoleTarget::drillingHint)
        .field("screwHolder", &ScrewHoleTarget::screwHolder)
        .field("screwColliders", &ScrewHoleTarget::screwColliders)
        .field("drillImage", &ScrewHoleTarget::drillImage)
        .field("childScrewImage", &ScrewHoleTarget::childScrewImage)
        .field("hint", &ScrewHoleTarget::hint)
        .method("enableColliders", &ScrewHoleTarget::enableColliders)
        .sequence("retainScrew", &ScrewHoleTarget::retainScrew);
}

void DrillTool::register_type() {
    engine::Registry::instance()
        .add<DrillTool>("Mother_Module.DrillTool")
        .base<ToolDrag>()
        .field("hint", &DrillTool::hint)
        .field<engine::Vector3>("drillRotation", &DrillTool::pickupRotation);
}

void DrillContact::register_type() {
    engine::Registry::instance()
        .add<DrillContact>("Mother_Module.DrillContact")
        .field("originalParent", &DrillContact::originalParent)
        .field("screwPosition", &DrillContact::screwPosition)
        .sequence("drillMachine", &DrillContact::drillMachine);
}

}  // namespace Mother_Module
