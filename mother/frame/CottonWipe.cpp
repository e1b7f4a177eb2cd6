/*
 * Lets a dragged cotton swab wipe a blood stain by moving opacity from the stain's image to the
 * swab's. Each accepted touch goes through contact, which reads both colours afresh and either
 * wipes once or, on a nearly clear stain, starts nextTool. That sequence completes the colours,
 * sends the swab home, locks it and moves the panel on. The two colour fields carry the values
 * from contact into both later steps.
 */
#include "mother/frame/CottonWipe.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenRotation.h"
#include "mother/frame/HintController.h"

namespace Mother_Module {

cottonDrag::cottonDrag() {
    gate = Gate::Panel;
}

void cottonDrag::Start() {
    ToolDrag::Start();
    start_sequence("CheckForTween");
}

engine::Sequence cottonDrag::CheckForTween() {
    co_await engine::Wait{0.7f};
    if (auto* spin = get_component<engine::TweenRotation>()) engine::destroy(spin);
}

void cottonDrag::play_pick_up_sound() {
    SoundControlPanel::Play(&SoundControlPanel::playToolPickupSound);
}

void cottonDrag::ShowHandPicture() {
    set_raycast(false);
    if (secondImage) secondImage->raycast_target = false;
}

engine::Sequence cottonDrag::reset() {
    co_await engine::Wait{firstResetWait};
    co_await engine::Wait{0.1f};
    // Undoes ShowHandPicture; until both waits are over (0.2 s by default) neither image takes the
    // pointer.
    set_raycast(true);
    if (secondImage) secondImage->raycast_target = true;
}

CottonWipeTarget::CottonWipeTarget() {
    toolTag = "cotton";
}

// Replaces the standard contact without calling it, so the colliders stay on between wipes and the
// swab can touch again.
void CottonWipeTarget::contact(engine::Collider2D& other) {
    tool = &other.game_object();
    SoundControlPanel::Play(&SoundControlPanel::playCottonSound);
    auto* swab = cottonBlood ? cottonBlood->get_component<engine::Image>() : nullptr;
    auto* stain = get_component<engine::Image>();
    if (!swab || !stain) return;
    cottonColor = swab->color();
    bloodColor = stain->color();
    // From an alpha of 1, nine wipes leave just under 0.1 through rounding, so the tenth touch
    // finishes.
    if (bloodColor.a >= 0.1f) {
        cleanBlood();
        return;
    }
    // With both colliders off, no further touch can start nextTool a second time.
    other.set_enabled(false);
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    for (engine::GameObject* h : {cottonbloodhint.get(), cottonbloodhint2.get()})
        if (auto* hint = h ? h->get_component<engine::Image>() : nullptr) hint->set_enabled(false);
    start_sequence("nextTool");
}

// Works on the colours contact has just read and needs both images present, which contact checks
// first.
void CottonWipeTarget::cleanBlood() {
    cottonColor.a += 0.1f;
    bloodColor.a -= 0.1f;
    cottonBlood->get_component<engine::Image>()->set_color(cottonColor);
    get_component<engine::Image>()->set_color(bloodColor);
}

// The swab is let go at 0.3 s and locked at 0.601 s, and after_clean follows at 0.901 s. The tool
// is looked up again after each wait.
engine::Sequence CottonWipeTarget::nextTool() {
    co_await engine::Wait{0.1f};
    mark_hint_done(cottonbloodhint.get());
    mark_hint_done(cottonbloodhint2.get());
    bloodColor.a = 0;
    // A swab at 0.9 ends at 1 with cottonToFull and at 1.9 without it.
    cottonColor.a = cottonToFull ? 1 : cottonColor.a + 1;
    if (auto* swab = cottonBlood ? cottonBlood->get_component<engine::Image>() : nullptr)
        swab->set_color(cottonColor);
    if (auto* stain = get_component<engine::Image>()) stain->set_color(bloodColor);
    co_await engine::Wait{0.2f};
    if (ToolDrag* d = drag()) d->EndDrag();
    co_await engine::Wait{0.301f};
    if (ToolDrag* d = drag()) d->canMove = false;
    co_await engine::Wait{0.3f};
    co_await after_clean();
}

void cottonDrag::register_type() {
    engine::Registry::instance()
        .add<cottonDrag>("Mother_Module.cottonDrag")
        .base<ToolDrag>()
        .field("secondImage", &cottonDrag::secondImage)
        .sequence("CheckForTween", &cottonDrag::CheckForTween);
}

void CottonWipeTarget::register_type() {
    engine::Registry::instance()
        .add<CottonWipeTarget>("Mother_Module.CottonWipeTarget")
        .base<DropTarget>()
        .field("cottonBlood", &CottonWipeTarget::cottonBlood)
        .field("cottonbloodhint", &CottonWipeTarget::cottonbloodhint)
        .method("cleanBlood", &CottonWipeTarget::cleanBlood)
        .sequence("nextTool", &CottonWipeTarget::nextTool);
}

void bloodCollision::register_type() {
    engine::Registry::instance().add<bloodCollision>("Mother_Module.bloodCollision").base<CottonWipeTarget>();
}

}  // namespace Mother_Module
