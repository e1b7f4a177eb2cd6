/*
 * Lays five bandage strips in a fixed order with one roll that is dragged from slot to slot. The
 * roll's flags name the slot that is next; touching that slot moves the flag on, pins the roll to
 * the slot and starts the patchup sequence. While patchup slides the roll along, repeated fill
 * steps show more of the strip. The roll then returns to its parent and is released, ready for the
 * next slot or, after the fifth, for the ending. The drag and collision classes sit on one object
 * and share ListOfBools and canMove.
 */
#include "mother/skin/SkinBandage.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/iTween.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

// ---- the roll

bandageDragSkinSurgery::bandageDragSkinSurgery() {
    gate = Gate::Panel;
    singleImage = true;
    // Played by BeginDrag itself, before the gate.
    pickUpSound = nullptr;
}

// The five flags match the five strips that the collision class counts; a change to one needs the
// other, and a further hint list in next_hints.
void bandageDragSkinSurgery::Start() {
    ToolDrag::Start();
    ListOfBools = {true, false, false, false, false};
}

void bandageDragSkinSurgery::BeginDrag() {
    SoundControlPanel::Play(&SoundControlPanel::playToolPickupSound);
    ToolDrag::BeginDrag();
}

// Takes the lowest flag that is set. After the first strip the flags are {false, true, false,
// false, false}, which gives 1; after the fifth none is set and the result is -1.
int bandageDragSkinSurgery::next_slot() const {
    for (size_t i = 0; i < ListOfBools.size(); ++i)
        if (ListOfBools[i]) return static_cast<int>(i);
    return -1;
}

const HintList* bandageDragSkinSurgery::next_hints() const {
    auto* lists = get_component<hintControllerIMPROVISED>();
    if (!lists) return nullptr;
    switch (next_slot()) {
        case 0:
            return &lists->hints;
        case 1:
            return &lists->hints2;
        case 2:
            return &lists->hints3;
        case 3:
            return &lists->hints4;
        case 4:
            return &lists->hints5;
        default:
            return nullptr;
    }
}

// A null list means no hint controller or no strip left, so a list that is not null also proves
// that the second lookup finds the component.
void bandageDragSkinSurgery::show_hint() {
    if (const HintList* list = next_hints()) get_component<hintControllerIMPROVISED>()->EnableHint(*list);
}

// The list is looked up at the time of the call: once a contact has moved the flag on, it is the
// next slot's list, while the laid slot's own hint is marked done in OnTriggerEnter2D.
void bandageDragSkinSurgery::hide_hint() {
    if (const HintList* list = next_hints()) get_component<hintControllerIMPROVISED>()->DisableHint(*list);
}

engine::Sequence bandageDragSkinSurgery::reset() {
    co_await engine::Wait{0.3f};
    co_await engine::Wait{0.1f};
    set_raycast(true);
}

// ---- the strips

void bandagecollisionSkinSurgery::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("bandage")) return;
    auto* slot = other.game_object().get_component<bandageCollisionInformation>();
    auto* roll = get_component<bandageDragSkinSurgery>();
    // A roll being laid takes no other slot, even one it touched in the same step as its own.
    if (!slot || !roll || !roll->canMove) return;
    if (happyImage) happyImage->set_enabled(true);
    bandageNumber = slot->bandageNumber;
    std::vector<bool>& flags = roll->ListOfBools;
    // The range is tested before the flag is read, so a number outside 0 to 4 never indexes the
    // vector. A slot out of turn also stops here, before the roll is moved.
    if (bandageNumber < 0 || bandageNumber >= static_cast<int>(flags.size()) || !flags[bandageNumber]) return;
    bandageStrip = &other.game_object();
    bandageImage = other.game_object().get_component<engine::Image>();
    mark_hint_done(slot->hint.get());
    flags[bandageNumber] = false;
    engine::log_info("before contains");
    engine::log_info(std::to_string(flags.size()));
    // Laying slot 1 clears flag 1 and sets flag 2. For slot 4 the test is 5 < 5, so no flag is
    // left set.
    if (bandageNumber + 1 < static_cast<int>(flags.size())) flags[bandageNumber + 1] = true;
    engine::log_info("after contains");
    if (auto* own = get_component<engine::Collider2D>()) own->set_enabled(false);
    other.set_enabled(false);
    // The parent comes first, because collisionPosition is a position in the slot's own space.
    transform().set_parent(&other.transform());
    transform().set_local_position(slot->collisionPosition);
    // Stays false until patchup is done, which also keeps a later contact from overwriting
    // bandageStrip, bandageImage and bandageNumber while the sequence runs.
    roll->canMove = false;
    start_sequence("patchup");
}

void bandagecollisionSkinSurgery::fillBandage() {
    start_sequence("bandageFill");
}

// Adds one step of 0.24 after a short delay. Four steps make 0.96 and five make 1.2, so a strip
// that starts empty needs the fifth to be full. The local copy ties the step to the image it was
// started for.
engine::Sequence bandagecollisionSkinSurgery::bandageFill() {
    engine::Ref<engine::Image> strip = bandageImage;
    co_await engine::Wait{0.1f};
    if (strip) strip->set_fill_amount(strip->fill_amount() + 0.24f);
}

engine::Sequence bandagecollisionSkinSurgery::patchup() {
    // The third strip runs across the wound at a slant.
    bool slanted = bandageNumber == 2;
    auto* slot = bandageStrip ? bandageStrip->get_component<bandageCollisionInformation>() : nullptr;
    co_await engine::Wait{0.5f};
    SoundControlPanel::Play(&SoundControlPanel::BandageSound, true);
    if (slanted) {
        engine::iTween::rotate_to(game_object(), {{"z", -27.0f}, {"islocal", true}});
        engine::iTween::scale_to(game_object(), {{"y", 1.47f}, {"islocal", true}});
    }
    if (slot)
        engine::iTween::move_to(game_object(), {{"position", slot->tweenDestination},
                                                {"time", 0.8f},
                                                {"easetype", "linear"},
                                                {"islocal", true}});
    fillBandage();
    // With the direct call above, steps start at 0, 0.2, 0.4, 0.6 and 0.8 s, so the fifth lands
    // near 0.9 s, within the 1.2 s wait. On the slanted strip it lands near 1.1 s of 2 s.
    invoke_repeating("fillBandage", slanted ? 0.25f : 0.2f, slanted ? 0.25f : 0.2f);
    co_await engine::Wait{slanted ? 2.0f : 1.2f};
    SoundControlPanel::Play(&SoundControlPanel::BandageSound, false);
    cancel_invoke("fillBandage");
    if (originalParent) transform().set_parent(&originalParent->transform());
    if (slanted) {
        engine::iTween::rotate_to(game_object(), {{"z", 0.0f}, {"islocal", true}});
        engine::iTween::scale_to(game_object(), {{"y", 1.0f}, {"islocal", true}});
    }
    if (auto* roll = get_component<bandageDragSkinSurgery>()) {
        // Movement is given back before EndDrag closes the drag that the contact had frozen.
        roll->canMove = true;
        roll->EndDrag();
    }
    // Returning early after the last strip leaves the roll's collider off, so no further contact
    // can start.
    if (count.add()) {
        engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance();
        if (panel && panel->IamShortLevel) {
            if (panel->FinishPopUp) panel->FinishPopUp->set_active(true);
        } else {
            fade_to(SkinSurgeryPanel.get(), true);
        }
        co_return;
    }
    // The collider stays off for this long after EndDrag, so the released roll cannot touch a slot
    // in the meantime.
    co_await engine::Wait{0.301f};
    if (auto* own = get_component<engine::Collider2D>()) own->set_enabled(true);
}

void bandageCollisionInformation::register_type() {
    engine::Registry::instance()
        .add<bandageCollisionInformation>("Mother_Module.bandageCollisionInformation")
        .field("tweenDestination", &bandageCollisionInformation::tweenDestination)
        .field("collisionPosition", &bandageCollisionInformation::collisionPosition)
        .field("bandageNumber", &bandageCollisionInformation::bandageNumber)
        .field("hint", &bandageCollisionInformation::hint);
}

void bandageDragSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<bandageDragSkinSurgery>("Mother_Module.bandageDragSkinSurgery")
        .base<ToolDrag>();
}

// The method and sequence names are the strings passed to start_sequence and invoke_repeating, so
// a rename has to be made in both places. The private members are left out because a contact fills
// them.
void bandagecollisionSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<bandagecollisionSkinSurgery>("Mother_Module.bandagecollisionSkinSurgery")
        .field("happyImage", &bandagecollisionSkinSurgery::happyImage)
        .field("originalParent", &bandagecollisionSkinSurgery::originalParent)
        .field("SkinSurgeryPanel", &bandagecollisionSkinSurgery::SkinSurgeryPanel)
        .method("fillBandage", &bandagecollisionSkinSurgery::fillBandage)
        .sequence("patchup", &bandagecollisionSkinSurgery::patchup)
        .sequence("bandageFill", &bandagecollisionSkinSurgery::bandageFill);
}

}  // namespace Mother_Module
