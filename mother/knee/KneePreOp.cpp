/*
 * Sets up the knee's steps before surgery: stethoscope, gas mask, tweezer and junk, cotton and
 * injection prick. Several classes only set values or fill in hooks of their bases, while the
 * tweezer step has its own flow. An item's contact marks the tweezer busy and writes the item's
 * kind into its tag; the drop handler reads that tag, frees the tweezer, counts the drop and
 * starts the sequence that ends the step after the last one. The tag and the static busy flag are
 * the state these classes share, so an item must be picked up before a drop can count.
 */
#include "mother/knee/KneePreOp.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/RectTransform.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/scrollManager.h"

namespace Mother_Module {

// ---- stethoscope and mask

stethoscopeCollisionKneeSurgery::stethoscopeCollisionKneeSurgery() {
    contactSound = nullptr;
    releaseWait = 1;
}

void stethoscopeCollisionKneeSurgery::on_contact(engine::Collider2D& /*other*/) {
    // Scrolling stays off from this contact until after_switch turns it on again, so the two hooks
    // must be kept as a pair.
    scrollManager::set_scrolling(false);
}

engine::Sequence stethoscopeCollisionKneeSurgery::after_switch() {
    scrollManager::set_scrolling(true);
    // Nothing is awaited here, but without this statement the function would not be a coroutine
    // and would have no Sequence to return.
    co_return;
}

oxygenMaskCollideKneeSurgery::oxygenMaskCollideKneeSurgery() {
    contactSound = &SoundControlPanel::playToolCollisionSound;
    holdScale = 0.9f;
    gasDelay = 0.5f;
    holdTime = 2;
    putBackWait = 2;
    stopsSound = false;
}

// ---- tweezer and junk

tweezerDragKneeSurgeryCommon::tweezerDragKneeSurgeryCommon() {
    gate = Gate::Tray;
    resetWaits = {0.3f, 0.1f};
}

void tweezerDragKneeSurgeryCommon::Start() {
    ToolDrag::Start();
    // The flag is static and outlives the object. If a level ended with an item held, the next one
    // would start busy and every junk item would refuse the tweezer.
    tweezerBusy = false;
}

const HintList* tweezerDragKneeSurgeryCommon::hint_list() const {
    HintController* hints = hint_controller();
    if (!hints) return nullptr;
    // An empty tweezer gets the hints in the first list and a loaded one those in hints2.
    return tweezerBusy ? &hints->hints2 : &hints->hints;
}

void tweezerDragKneeSurgeryCommon::on_pick_up() {
    slide(junkHolder.get(), true);
    ToolDrag::on_pick_up();
}

void tweezerDragKneeSurgeryCommon::show(const engine::Sprite& sprite) {
    if (!dragImage) return;
    dragImage->sprite = sprite;
    // The rect takes the new sprite's own size, so a 120 by 80 picture is not stretched into the
    // shape of the one before it.
    if (auto* rect = dragImage->game_object().get_component<engine::RectTransform>())
        rect->set_size_delta({sprite.rect().width, sprite.rect().height});
}

bool JunkItemTarget::accepts(engine::Collider2D& /*other*/) const {
    // One item at a time: while the tweezer holds a piece, other items turn it away.
    return !tweezerDragKneeSurgeryCommon::tweezerBusy;
}

void JunkItemTarget::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::PlayJunksCollide);
    tool = &other.game_object();
    tweezerDragKneeSurgeryCommon::tweezerBusy = true;
    // The kind goes into the tag, so "spike" gives "tweezerspike", which the drop handler compares
    // letter by letter. A new kind needs a branch there and a picture below.
    tool->set_tag(std::string("tweezer") + kind());
    if (auto* tweezer = tool->get_component<tweezerDragKneeSurgeryCommon>()) {
        std::string k = kind();
        if (k == "spike") tweezer->spikeImage();
        if (k == "nail") tweezer->nailImage();
        if (k == "plant") tweezer->plantImage();
        if (HintController* hints = tweezer->hint_controller()) hints->EnableHint(hints->hints2);
    }
    // The item is hidden, not destroyed. Its collider goes off too, or the freed tweezer could
    // pick up the same item again.
    if (auto* picture = get_component<engine::Image>()) picture->set_enabled(false);
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    mark_hint_done(hint.get());
}

// A tweezer with the plain "tweezer" tag carries nothing and is ignored, as is any other object.
void junkCollisionScriptKnee::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* templ = nullptr;
    if (other.compare_tag("tweezerspike"))
        templ = spike.get();
    else if (other.compare_tag("tweezernail"))
        templ = nail.get();
    else if (other.compare_tag("tweezerplant"))
        templ = plant.get();
    else
        return;
    hide_hint_picture(hint.get());
    // Only x is random, so pieces land spread out; y and z keep the values set on the field.
    instantiationPosition.x = static_cast<float>(engine::Random::range(-78, 216));
    SoundControlPanel::Play(&SoundControlPanel::PlayJunksCollide);
    tweezer = &other.game_object();
    tweezerDragKneeSurgeryCommon::tweezerBusy = false;
    ++collisionCount;
    // Retagging at once, before the sequence runs, makes a repeated contact from the same drop
    // fall through to the return above, so it is not counted twice.
    tweezer->set_tag("tweezer");
    // With no template set, the drop still counts and only the dropped picture is left out.
    if (templ) {
        currentObject = game_object().engine().instantiate(*templ, &transform());
        if (currentObject) {
            currentObject->set_active(true);
            currentObject->transform().set_local_position(instantiationPosition);
            currentObject->transform().set_local_scale({1, 1, 1});
        }
    }
    // Started by name: the string must match the one given to sequence() in register_type.
    start_sequence("sendback");
}

engine::Sequence junkCollisionScriptKnee::sendback() {
    // A local copy, because another drop during the waits below replaces currentObject and this
    // run must destroy its own piece.
    engine::Ref<engine::GameObject> shown = currentObject;
    auto* slideBack = get_component<engine::TweenPosition>();
    if (slideBack) {
        slideBack->set_enabled(true);
        slideBack->play_reverse();
    }
    co_await engine::Wait{0.1f};
    if (shown) engine::destroy(shown.get());
    auto* drag = tweezer ? tweezer->get_component<tweezerDragKneeSurgeryCommon>() : nullptr;
    if (drag) drag->normalImage();
    co_await engine::Wait{0.5f};
    // The count is read 0.6 s after the drop, so it includes any drops made in the meantime. Below
    // kItems, the holder slides forward again for the next piece.
    if (collisionCount < kItems) {
        if (slideBack) slideBack->play_forward();
        co_return;
    }
    // Two drops arriving together both reach here: only the first ends the step.
    if (handedOver_) co_return;
    handedOver_ = true;
    mark_hint_done(hint.get());
    co_await engine::Wait{0.1f};
    // The drag is ended before movement is locked, with 0.301 s between, just over the tweezer's
    // first reset wait of 0.3. From the last drop to tray_next the waits add up to 0.1 + 0.5 + 0.1
    // + 0.301 = 1.001 s.
    if (drag) drag->EndDrag();
    co_await engine::Wait{0.301f};
    if (drag) drag->canMove = false;
    tray_next();
}

// ---- cotton and prick

engine::Sequence cottonCollisionKneeSurgery::after_clean() {
    tray_next();
    // The ampule is inducted only after the tray has moved on; with no tray regulator this part is
    // skipped.
    if (engine::Ref<ToolRegulator> tray = ToolRegulator::Instance()) tray->Induct(injectionAmpule.get());
    co_return;
}

injectionPrickCollisionKneeSurgery::injectionPrickCollisionKneeSurgery() {
    contactSound = &SoundControlPanel::InjectionFix;
    holdsScroll = true;
}

engine::Sequence injectionPrickCollisionKneeSurgery::empty_injection() {
    SoundControlPanel::Play(&SoundControlPanel::playInjectionSection, true);
    // Only the first picture is used. A null first entry keeps the old sprite but still waits,
    // giving 0.3 s in all; an empty list skips the 0.2 s and leaves 0.1 s.
    if (!injectionEmptyingImages.empty()) {
        if (engine::Image* image = injection_image(); image && injectionEmptyingImages[0])
            image->sprite = injectionEmptyingImages[0]->sprite;
        co_await engine::Wait{0.2f};
    }
    SoundControlPanel::Play(&SoundControlPanel::playInjectionSection, false);
    co_await engine::Wait{0.1f};
}

void stethoscopeCollisionKneeSurgery::register_type() {
    engine::Registry::instance()
        .add<stethoscopeCollisionKneeSurgery>("Mother_Module.stethoscopeCollisionKneeSurgery")
        .base<StethoscopeTarget>();
}

void oxygenMaskCollideKneeSurgery::register_type() {
    engine::Registry::instance()
        .add<oxygenMaskCollideKneeSurgery>("Mother_Module.oxygenMaskCollideKneeSurgery")
        .base<OxygenMaskTarget>();
}

void oxygenMaskDragKnee::register_type() {
    engine::Registry::instance().add<oxygenMaskDragKnee>("Mother_Module.oxygenMaskDragKnee");
}

void tweezerDragKneeSurgeryCommon::register_type() {
    engine::Registry::instance()
        .add<tweezerDragKneeSurgeryCommon>("Mother_Module.tweezerDragKneeSurgeryCommon")
        .base<ToolDrag>()
        .field("junkHolder", &tweezerDragKneeSurgeryCommon::junkHolder)
        .field("plantSprite", &tweezerDragKneeSurgeryCommon::plantSprite)
        .field("spikeSprite", &tweezerDragKneeSurgeryCommon::spikeSprite)
        .field("nailSprite", &tweezerDragKneeSurgeryCommon::nailSprite)
        .field("normalSprite", &tweezerDragKneeSurgeryCommon::normalSprite)
        .method("spikeImage", &tweezerDragKneeSurgeryCommon::spikeImage)
        .method("nailImage", &tweezerDragKneeSurgeryCommon::nailImage)
        .method("plantImage", &tweezerDragKneeSurgeryCommon::plantImage)
        .method("normalImage", &tweezerDragKneeSurgeryCommon::normalImage);
}

// The hint field is registered once here, and the spike, nail and plant types below name this type
// as their base instead of repeating it.
void JunkItemTarget::register_type() {
    engine::Registry::instance()
        .add<JunkItemTarget>("Mother_Module.JunkItemTarget")
        .base<DropTarget>()
        .field("hint", &JunkItemTarget::hint);
}

void spikeCollisionKneeSurgery::register_type() {
    engine::Registry::instance()
        .add<spikeCollisionKneeSurgery>("Mother_Module.spikeCollisionKneeSurgery")
        .base<JunkItemTarget>();
}

void nailCollisionKneeSurgery::register_type() {
    engine::Registry::instance()
        .add<nailCollisionKneeSurgery>("Mother_Module.nailCollisionKneeSurgery")
        .base<JunkItemTarget>();
}

void plantCollisionKneeSurgery::register_type() {
    engine::Registry::instance()
        .add<plantCollisionKneeSurgery>("Mother_Module.plantCollisionKneeSurgery")
        .base<JunkItemTarget>();
}

void junkCollisionScriptKnee::register_type() {
    engine::Registry::instance()
        .add<junkCollisionScriptKnee>("Mother_Module.junkCollisionScriptKnee")
        .field("nail", &junkCollisionScriptKnee::nail)
        .field("plant", &junkCollisionScriptKnee::plant)
        .field("spike", &junkCollisionScriptKnee::spike)
        .field("hint", &junkCollisionScriptKnee::hint)
        .field("instantiationPosition", &junkCollisionScriptKnee::instantiationPosition)
        .sequence("sendback", &junkCollisionScriptKnee::sendback);
}

void cottonCollisionKneeSurgery::register_type() {
    engine::Registry::instance()
        .add<cottonCollisionKneeSurgery>("Mother_Module.cottonCollisionKneeSurgery")
        .base<CottonWipeTarget>()
        .field("injectionAmpule", &cottonCollisionKneeSurgery::injectionAmpule);
}

void injectionPrickCollisionKneeSurgery::register_type() {
    engine::Registry::instance()
        .add<injectionPrickCollisionKneeSurgery>("Mother_Module.injectionPrickCollisionKneeSurgery")
        .base<PrickToPanelTarget>();
}

}  // namespace Mother_Module
