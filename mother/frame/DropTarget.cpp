/*
 * Runs the moment a tool touches its spot: the trigger filters by tag and accepts, and contact
 * then records the tool, closes the spot and starts its step. The stored tool is what the step's
 * later helpers act on, so they do nothing before a contact.
 */
#include "mother/frame/DropTarget.h"

#include "engine/Reflection.h"
#include "mother/frame/HintController.h"

namespace Mother_Module {

void DropTarget::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag(toolTag) || !accepts(other)) return;
    contact(other);
}

void DropTarget::contact(engine::Collider2D& other) {
    if (contactSound) SoundControlPanel::Play(contactSound);
    tool = &other.game_object();
    mark_hint_done(Hint.get());
    // A spot with its collider off cannot be triggered again while its step runs.
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    if (switchesToolColliderOff) other.set_enabled(false);
    if (holdsTool) {
        if (ToolDrag* d = drag()) d->canMove = false;
        put_under(&game_object());
        // Set after the reparenting, because the position is relative to the spot.
        tool->transform().set_local_position(collisionPosition);
    }
    on_contact(other);
    if (!stepName.empty()) start_sequence(stepName);
}

ToolDrag* DropTarget::drag() const {
    return tool ? ToolDrag::of(*tool) : nullptr;
}

void DropTarget::put_under(engine::GameObject* parent) {
    if (tool && parent) tool->transform().set_parent(&parent->transform());
}

// Reparents first, so the glide home starts under the original parent.
void DropTarget::hand_back() {
    put_under(originalParent.get());
    release_tool();
}

void DropTarget::release_tool() {
    if (ToolDrag* d = drag()) {
        d->canMove = true;
        d->EndDrag();
    }
}

void DropTarget::register_type() {
    engine::Registry::instance()
        .add<DropTarget>("Mother_Module.DropTarget")
        .field("originalParent", &DropTarget::originalParent)
        .field("collisionPosition", &DropTarget::collisionPosition)
        .field("Hint", &DropTarget::Hint);
}

}  // namespace Mother_Module
