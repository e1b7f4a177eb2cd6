/*
 * Runs a surgery's bandage step with one scissor: touching the bandage starts a timed cut, then
 * the halves are picked up and put into the holder one at a time. The targets pass progress on
 * through the BandageState behind the scissor's state() and through its holdingLeft and
 * holdingRight flags. That same state picks which hints the scissor offers. The second half put
 * away calls both_put_away, and handedOver keeps that to a single call per run.
 */
#include "mother/frame/ScissorFamily.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"

namespace Mother_Module {

namespace {

ScissorDrag* scissor_of(engine::GameObject& object) {
    return object.get_component<ScissorDrag>();
}

// Does nothing when the object is missing or has no Image, so callers can pass unset references.
void set_picture(engine::GameObject* object, const engine::Sprite& sprite) {
    if (auto* image = object ? object->get_component<engine::Image>() : nullptr) image->sprite = sprite;
}

}  // namespace

ScissorDrag::ScissorDrag() {
    gate = Gate::Panel;
    pickUpSound = &SoundControlPanel::playToolPickupScissor;
}

// state() hands out a reference, so this one assignment clears cut, carry, count and hand-over
// together. Were a count of 2 and a set handedOver left from an earlier run, the last put-away
// could not end the step.
void ScissorDrag::Start() {
    ToolDrag::Start();
    state() = BandageState{};
}

// Before the cut the first list applies, after it the second, and none while a half hangs from the
// scissor.
const HintList* ScissorDrag::hint_list() const {
    HintController* hints = hint_controller();
    if (!hints) return nullptr;
    if (!state().bandageCut) return &hints->hints;
    return state().isHoldingBandage ? nullptr : &hints->hints2;
}

void ScissorDrag::register_type() {
    engine::Registry::instance().add<ScissorDrag>("Mother_Module.ScissorDrag").base<ToolDrag>();
}

// ---- the cut

BandageCutTarget::BandageCutTarget() {
    toolTag = "scissor";
    // Must stay equal to the name scissorCut is registered under below.
    stepName = "scissorCut";
    contactSound = nullptr;
    switchesToolColliderOff = false;
}

ScissorDrag* BandageCutTarget::scissor() const {
    return tool ? scissor_of(*tool) : nullptr;
}

void BandageCutTarget::on_contact(engine::Collider2D& /*other*/) {
    // Marking the cut here already moves hint_list() on to the second list while the scissor is
    // still running; otherwise that waits for the end of scissorCut.
    if (ScissorDrag* s = scissor(); s && marksCutAtContact) s->state().bandageCut = true;
    mark_hint_done(bandageMainHint.get());
    if (bandageLeft) bandageLeft->set_active(true);
    if (bandageRight) bandageRight->set_active(true);
}

void BandageCutTarget::cutAnim() {
    start_sequence("scissorAnim");
}

// One snip: the fill drops by fillStep and the scissor shows closed for 0.25 s, then open.
engine::Sequence BandageCutTarget::scissorAnim() {
    if (auto* bandage = get_component<engine::Image>())
        bandage->set_fill_amount(bandage->fill_amount() - fillStep);
    if (targetScissorChild && scissorClose) targetScissorChild->sprite = scissorClose->sprite;
    co_await engine::Wait{0.25f};
    if (targetScissorChild && scissorOpen) targetScissorChild->sprite = scissorOpen->sprite;
}

engine::Sequence BandageCutTarget::scissorCut() {
    if (firstSnipWait <= 0) cutAnim();
    // With firstSnipWait 0 the first snip has just run and repeats follow at 0.2, 0.4 and so on;
    // with 0.5 the first comes at 0.5 s. By default that makes 18 snips within 3.5 s, and 18 *
    // 0.056 = 1.008 just empties a full image. Changing cutTime or fillStep means checking this
    // product again.
    invoke_repeating("cutAnim", firstSnipWait > 0 ? firstSnipWait : 0.2f, 0.2f);
    SoundControlPanel::Play(&SoundControlPanel::playscissorSound);
    engine::iTween::move_to(*tool, {{"position", scissorDestinationPosition},
                                    {"time", cutTime},
                                    {"easetype", "linear"},
                                    {"islocal", true}});
    // With cutWait 0 and cutTime 3.5 this waits 3.501 s, so the move is over before the snipping
    // stops.
    co_await engine::Wait{cutWait > 0 ? cutWait : cutTime + 0.001f};
    cancel_invoke("cutAnim");
    SoundControlPanel::Play(&SoundControlPanel::stopscissorSound);
    // Outlasts the 0.25 s of the last snip, so the scissor is open again before it is handed back.
    co_await engine::Wait{0.3f};
    if (emptiesAtEnd)
        if (auto* bandage = get_component<engine::Image>()) bandage->set_fill_amount(0);
    // Set before hand_back() so that hint_list() no longer picks the uncut bandage's hints.
    if (ScissorDrag* s = scissor()) s->state().bandageCut = true;
    hand_back();
    slide(bandageHolder.get(), true);
}

void BandageCutTarget::register_type() {
    engine::Registry::instance()
        .add<BandageCutTarget>("Mother_Module.BandageCutTarget")
        .base<DropTarget>()
        .field("bandageHolder", &BandageCutTarget::bandageHolder)
        .field("bandageLeft", &BandageCutTarget::bandageLeft)
        .field("bandageRight", &BandageCutTarget::bandageRight)
        .field("bandageMainHint", &BandageCutTarget::bandageMainHint)
        .field("targetScissorChild", &BandageCutTarget::targetScissorChild)
        .field("scissorOpen", &BandageCutTarget::scissorOpen)
        .field("scissorClose", &BandageCutTarget::scissorClose)
        .field("scissorDestinationPosition", &BandageCutTarget::scissorDestinationPosition)
        .method("cutAnim", &BandageCutTarget::cutAnim)
        .sequence("scissorCut", &BandageCutTarget::scissorCut)
        .sequence("scissorAnim", &BandageCutTarget::scissorAnim);
}

// ---- a half

BandageHalfTarget::BandageHalfTarget() {
    toolTag = "scissor";
}

// Refuses a scissor that already carries a half, so one trip moves one half. It also guarantees
// the ScissorDrag that contact() uses unchecked.
bool BandageHalfTarget::accepts(engine::Collider2D& other) const {
    ScissorDrag* s = scissor_of(other.game_object());
    return s && !s->state().isHoldingBandage;
}

void BandageHalfTarget::contact(engine::Collider2D& other) {
    ScissorDrag& s = *scissor_of(other.game_object());
    SoundControlPanel::Play(&SoundControlPanel::playBandageOpen);
    tool = &other.game_object();
    mark_hint_done(hint.get());
    if (HintController* hints = s.hint_controller()) hints->DisableHint(hints->hints2);
    set_picture(scissorChild.get(), scissorHoldingBandageSprite);
    s.state().isHoldingBandage = true;
    // The side is remembered on the scissor, since this half is switched off below;
    // BandagePutTarget needs one of the two flags to accept the drop.
    if (compare_tag("bandageLeft")) s.holdingLeft = true;
    if (compare_tag("bandageRight")) s.holdingRight = true;
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    game_object().set_active(false);
}

void BandageHalfTarget::register_type() {
    engine::Registry::instance()
        .add<BandageHalfTarget>("Mother_Module.BandageHalfTarget")
        .base<DropTarget>()
        .field("scissorHoldingBandageSprite", &BandageHalfTarget::scissorHoldingBandageSprite)
        .field("hint", &BandageHalfTarget::hint)
        .field("scissorChild", &BandageHalfTarget::scissorChild);
}

// ---- a place in the holder

BandagePutTarget::BandagePutTarget() {
    toolTag = "scissor";
}

void BandagePutTarget::contact(engine::Collider2D& other) {
    ScissorDrag* s = scissor_of(other.game_object());
    if (!s) return;
    BandageState& state = s->state();
    // Points at the flag of the carried side so that it alone is cleared; null when the scissor
    // comes empty.
    bool* holding = s->holdingLeft ? &s->holdingLeft : s->holdingRight ? &s->holdingRight : nullptr;
    if (holding && state.isHoldingBandage) {
        SoundControlPanel::Play(&SoundControlPanel::playBandageDrop);
        tool = &other.game_object();
        *holding = false;
        // Cleared before EndDrag() below, because swaps_back() and hint_list() both read it.
        state.isHoldingBandage = false;
        set_picture(scissorChild.get(), scissorOriginalSprite);
        if (auto* half = get_component<engine::Image>()) half->set_enabled(true);
        // A filled place takes no second half, so the next one has to go to another place.
        if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
        if (HintController* hints = s->hint_controller()) hints->EnableHint(hints->hints2);
        ++state.bandageCount;
        engine::log_info(std::to_string(state.bandageCount));
    }
    // The first half brings the count to 1 and the step goes on; the second brings it to 2 and
    // ends it. handedOver stops later contacts, which still reach this test with the count at 2.
    if (state.bandageCount >= 2 && !state.handedOver) {
        state.handedOver = true;
        other.set_enabled(false);
        s->EndDrag();
        both_put_away();
    }
}

void BandagePutTarget::register_type() {
    engine::Registry::instance()
        .add<BandagePutTarget>("Mother_Module.BandagePutTarget")
        .base<DropTarget>()
        .field("bandageHolder", &BandagePutTarget::bandageHolder)
        .field("scissorChild", &BandagePutTarget::scissorChild)
        .field("scissorOriginalSprite", &BandagePutTarget::scissorOriginalSprite);
}

}  // namespace Mother_Module
