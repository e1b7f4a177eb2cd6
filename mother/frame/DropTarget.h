#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "mother/frame/SoundControlPanel.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The one pattern of every spot of the module's surgeries that takes a tool (`stethoscopeCollision`,
// `markerCollision`, ...): a trigger on the patient that reacts to the tool wearing its tag. The standard
// contact plays the contact sound, marks the spot's hint done, switches both colliders off, holds the tool
// (canMove false) under the spot at `collisionPosition` and starts the spot's timed step; the step ends by
// handing the tool back (under `originalParent`, glide home) and asking the sequencer for the next tool.
//
// Each named target is a variant: its tag and step name in the constructor, what its contact adds in
// on_contact, and its step. The hand-back is a helper here; the sequencer calls are in StepActions.h.
class DropTarget : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> originalParent;
    engine::Vector3 collisionPosition;
    // The spot's hint (its object carries a hintItem and the hint picture).
    engine::Ref<engine::GameObject> Hint;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The tool the spot holds, since its contact.
    engine::GameObject* held_tool() const { return tool.get(); }

    static void register_type();

  protected:
    DropTarget() = default;

    // The tag the spot accepts.
    std::string toolTag;
    // The timed step its contact starts by name; empty: none.
    std::string stepName;
    void (SoundControlPanel::*contactSound)() = &SoundControlPanel::playToolCollisionSound;
    // The standard contact holds the tool; some spots let the child go on dragging it.
    bool holdsTool = true;
    // Whether the tool's collider goes off at the contact.
    bool switchesToolColliderOff = true;

    // A further condition past the tag (a shared flag, the tool's state).
    virtual bool accepts(engine::Collider2D& /*other*/) const { return true; }
    // The standard contact, then on_contact, then the step.
    virtual void contact(engine::Collider2D& other);
    virtual void on_contact(engine::Collider2D& /*other*/) {}

    ToolDrag* drag() const;
    // The tool goes under `parent` keeping its place on the screen.
    void put_under(engine::GameObject* parent);
    // The tool back under originalParent, free again, gliding home.
    void hand_back();
    // Free again and gliding home from where it is.
    void release_tool();
    engine::Collider2D* own_collider() const { return get_component<engine::Collider2D>(); }

    engine::Ref<engine::GameObject> tool;
};

}  // namespace Mother_Module
