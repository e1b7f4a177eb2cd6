/*
 * Draws the marker line and cuts along it with the scalpel, then keeps blood dripping from the
 * nostril. Both tools share one path: contact shows the drag hint, activateDraw unlocks the
 * drawing after a pause, draw() advances one step per drag event, and passing the end starts
 * nextTool. The scalpel adds to it through two hooks, on_drawn for the marked line and
 * after_browse for the cut and the drip. canDrag guards the path, so drag events before the unlock
 * or after the end change nothing.
 */
#include "mother/nose/NoseIncision.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "mother/frame/StepActions.h"

namespace Mother_Module {

NoseLineTarget::NoseLineTarget() {
    // The contact step is started by name, so this string must stay equal to the one registered
    // for activateDraw.
    stepName = "activateDraw";
    contactSound = nullptr;
}

void NoseLineTarget::on_contact(engine::Collider2D& /*other*/) {
    if (dragHint) dragHint->set_active(true);
}

void NoseLineTarget::set_tool_raycast(bool on) {
    for (engine::Image* picture : {toolImage.get(), toolChildImage.get()})
        if (picture) picture->raycast_target = on;
}

engine::Sequence NoseLineTarget::activateDraw() {
    // During this wait canDrag is still false, so drag events that arrive while the tool settles
    // on the spot do not move it.
    co_await engine::Wait{0.75f};
    canDrag = true;
    set_tool_raycast(true);
}

void NoseLineTarget::draw() {
    if (!canDrag || !tool) return;
    engine::Vector3 at = tool->transform().local_position();
    // The step is fixed, so the number of drag events sets the progress and not the distance the
    // finger covers. Fifty events at 0.02 each would fill an empty line completely.
    at.y -= kStep;
    tool->transform().set_local_position(at);
    if (lining) lining->set_fill_amount(lining->fill_amount() + kFill);
    // Landing exactly on the end still counts as being on the line: from -194 a step gives -205
    // and drawing goes on, and the next gives -216 and finishes it.
    if (at.y >= kEnd) return;
    on_drawn();
    set_tool_raycast(false);
    // Cleared in the same call that starts nextTool, so a further drag event cannot start it
    // twice.
    canDrag = false;
    start_sequence("nextTool");
}

// The order matters: the tool is handed back first, and it is locked by canMove only 0.301 s
// later, before the panel takes it away. after_browse runs last, once the panel has been told to
// bring the next tool.
engine::Sequence NoseLineTarget::nextTool() {
    if (dragHint) dragHint->set_active(false);
    co_await engine::Wait{0.5f};
    hand_back();
    co_await engine::Wait{0.301f};
    if (ToolDrag* d = drag()) d->canMove = false;
    panel_takeback();
    co_await engine::Wait{1};
    panel_browse();
    after_browse();
}

void markerCollisionNoseSurgery::markerDrag() {
    engine::log_info(std::string("marker being dragged and can drag is") + (canDrag ? "True" : "False"));
    draw();
}

void scalpelCollisionNoseSurgery::on_drawn() {
    // Fades the marked line out over half a second while the scalpel is still on the spot, before
    // nextTool hands it back.
    if (markerImage) markerImage->cross_fade_alpha(0, 0.5f, false);
}

void scalpelCollisionNoseSurgery::after_browse() {
    // Without a drip controller in the scene the drip is skipped, but the cut still shows.
    if (engine::Ref<NostrilbloodController> drip = NostrilbloodController::Instance()) drip->nostrilDrip();
    if (noseCutHiddenObject) noseCutHiddenObject->set_active(true);
}

// ---- the drip

void NostrilbloodController::nostrilDrip() {
    // The first drop starts after 0.5 s and the next ones at 10 s intervals. One run of blood()
    // takes about 3.3 s (0.78 + 2 + 0.5), so a run is over before the next begins; a shorter
    // interval must stay above that.
    invoke_repeating("bloodFlow", 0.5f, 10);
}

void NostrilbloodController::stopNostrilDrip() {
    cancel_invoke("bloodFlow");
}

// A plain method between the timer and the sequence: the repeating call names a method, and this
// one starts the sequence.
void NostrilbloodController::bloodFlow() {
    start_sequence("blood");
}

// The drop grows, runs down and shrinks away, each wait slightly longer than its movement. It goes
// back to the start only after its scale has reached 0, so the jump is not seen and the next run
// can grow it there again.
engine::Sequence NostrilbloodController::blood() {
    if (!nostrilBlood) co_return;
    engine::Ref<engine::GameObject> drop = nostrilBlood;
    engine::iTween::scale_to(*drop, {{"scale", engine::Vector3(1, 1, 1)}, {"time", 0.7f}, {"islocal", true}});
    co_await engine::Wait{0.78f};
    engine::iTween::move_to(*drop, {{"position", destination}, {"time", 1.9f}, {"islocal", true}});
    co_await engine::Wait{2};
    engine::iTween::scale_to(*drop, {{"scale", engine::Vector3(0, 0, 0)}, {"time", 0.4f}, {"islocal", true}});
    co_await engine::Wait{0.5f};
    drop->transform().set_local_position(startingPostion);
}

void markerDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<markerDragNoseSurgery>("Mother_Module.markerDragNoseSurgery")
        .base<MarkingDrag>()
        .field<engine::Vector3>("markerRotation", &markerDragNoseSurgery::pickupRotation);
}

void scalpelDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<scalpelDragNoseSurgery>("Mother_Module.scalpelDragNoseSurgery")
        .base<ToolDrag>();
}

void NoseLineTarget::register_type() {
    engine::Registry::instance()
        .add<NoseLineTarget>("Mother_Module.NoseLineTarget")
        .base<DropTarget>()
        .field("dragHint", &NoseLineTarget::dragHint)
        .field("canDrag", &NoseLineTarget::canDrag)
        .sequence("activateDraw", &NoseLineTarget::activateDraw)
        .sequence("nextTool", &NoseLineTarget::nextTool);
}

// The scene names differ from the members behind them: here "markerImage" is the inherited
// toolImage, while in the scalpel's registration the same name means the marked line that fades.
void markerCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<markerCollisionNoseSurgery>("Mother_Module.markerCollisionNoseSurgery")
        .base<NoseLineTarget>()
        .field<engine::Ref<engine::GameObject>>("markerHint", &markerCollisionNoseSurgery::Hint)
        .field<engine::Ref<engine::Image>>("markerImage", &markerCollisionNoseSurgery::toolImage)
        .field<engine::Ref<engine::Image>>("markerchildImage", &markerCollisionNoseSurgery::toolChildImage)
        .method("markerDrag", &markerCollisionNoseSurgery::markerDrag);
}

void scalpelCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<scalpelCollisionNoseSurgery>("Mother_Module.scalpelCollisionNoseSurgery")
        .base<NoseLineTarget>()
        .field<engine::Ref<engine::GameObject>>("scalpelHint", &scalpelCollisionNoseSurgery::Hint)
        .field<engine::Ref<engine::Image>>("scalpelImage", &scalpelCollisionNoseSurgery::toolImage)
        .field<engine::Ref<engine::Image>>("scalpelchildImage", &scalpelCollisionNoseSurgery::toolChildImage)
        .field("markerImage", &scalpelCollisionNoseSurgery::markerImage)
        .field("noseCutHiddenObject", &scalpelCollisionNoseSurgery::noseCutHiddenObject)
        .method("scalpelDrag", &scalpelCollisionNoseSurgery::scalpelDrag);
}

void NostrilbloodController::register_type() {
    engine::Registry::instance()
        .add<NostrilbloodController>("Mother_Module.NostrilbloodController")
        .field("nostrilBlood", &NostrilbloodController::nostrilBlood)
        .field("destination", &NostrilbloodController::destination)
        .field("startingPostion", &NostrilbloodController::startingPostion)
        .method("nostrilDrip", &NostrilbloodController::nostrilDrip)
        .method("stopNostrilDrip", &NostrilbloodController::stopNostrilDrip)
        .method("bloodFlow", &NostrilbloodController::bloodFlow)
        .sequence("blood", &NostrilbloodController::blood);
}

}  // namespace Mother_Module
