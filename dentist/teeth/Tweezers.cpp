/*
 * Runs the tools that carry pieces from the mouth to a side tray. Touching a tagged piece destroys
 * it, gives the tool its holding picture and sets haveAlreadyLeaf; Update then keeps the tool
 * under the pointer until it touches the tray's tag. The drop clears the flag, counts, and calls
 * after_drop, which starts a timed sequence by name. Leaf and wood pass through LeafDropE after
 * each drop and leave it for MoveBackE at the third, while black dirt starts MoveBackE at once.
 * MoveBackE brings the tool home and sends the tray away.
 */
#include "dentist/teeth/Tweezers.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace dentist {

using engine::EaseType;

// ---- side trays

void DirtTray::Awake() {
    // A tween already set in the field is kept; the lookup only fills an empty one.
    if (!_tweenPosition) _tweenPosition = get_component<engine::TweenPosition>();
}

void DirtTray::TweenEnable() {
    if (_tweenPosition) _tweenPosition->set_enabled(true);
}

void DirtTray::Leaf1() {
    set_active(leaf1, true);
}
void DirtTray::Leaf2() {
    set_active(leaf2, true);
}
void DirtTray::Leaf3() {
    set_active(leaf3, true);
}
void DirtTray::Dirt() {
    set_active(dirt, true);
}

// Names other than these three show nothing and raise no error.
void DirtTray::show_item(const std::string& name) {
    if (name == "1")
        Leaf1();
    else if (name == "2")
        Leaf2();
    else if (name == "3")
        Leaf3();
}

void DirtTray::register_type() {
    using T = DirtTray;
    engine::Registry::instance()
        .add<T>("dentist.DirtTray")
        .field("leaf1", &T::leaf1)
        .field("leaf2", &T::leaf2)
        .field("leaf3", &T::leaf3)
        .field("dirt", &T::dirt)
        .field("_tweenPosition", &T::_tweenPosition)
        .method("TweenEnable", &T::TweenEnable)
        .method("Leaf1", &T::Leaf1)
        .method("Leaf2", &T::Leaf2)
        .method("Leaf3", &T::Leaf3)
        .method("Dirt", &T::Dirt);
}

void LeafDirtTray::register_type() {
    engine::Registry::instance().add<LeafDirtTray>("LeafDirtTray").base<DirtTray>();
}
void WoodDirtTray::register_type() {
    engine::Registry::instance().add<WoodDirtTray>("WoodDirtTray").base<DirtTray>();
}
void BlackDirtTray::register_type() {
    engine::Registry::instance().add<BlackDirtTray>("BlackDirtTray").base<DirtTray>();
}

// ---- the tweezer

DirtTray* Tweezer::tray() const {
    // Null when no tray object is set or it carries no DirtTray, so callers check before use.
    return trayGO ? trayGO->get_component<DirtTray>() : nullptr;
}

void Tweezer::Update() {
    // A held piece needs no drag event to move: the tool follows the pointer each frame. Clearing
    // canMove, as the sequences do, stops it at once, and so does the turn moving to another slot.
    if (canMove && haveAlreadyLeaf && gate_open()) follow_pointer();
}

void Tweezer::ShowHandPicture() {
    if (!haveAlreadyLeaf) SlotTool::ShowHandPicture();
}

void Tweezer::show_hint() {
    set_active(hint1, true);
    set_active(hintParent, true);
}

void Tweezer::hide_hint() {
    set_active(hint1, false);
    set_active(hintParent, false);
}

void Tweezer::OnTriggerEnter2D(engine::Collider2D& other) {
    // The flag splits the contacts into two phases: with empty tweezers only a piece counts, with
    // a held piece only the tray does. A second piece touched on the way is therefore ignored. An
    // empty tag matches nothing.
    if (!haveAlreadyLeaf && !pieceTag.empty() && other.compare_tag(pieceTag)) {
        // The name is copied before the piece is destroyed, because after_drop still needs it to
        // choose the item on the tray.
        std::string name = other.name();
        if (moveableParent) move_under(*moveableParent);
        // While this flag is set, FreeTool::gate_open refuses, so the free tools cannot act.
        setToolSelected(true);
        haveAlreadyLeaf = true;
        engine::destroy(&other.game_object());
        set_look(holdingSprite);
        leafName = name;
        // leafCount rises at the drop, not at the pick, so it is still 0 here for the first piece.
        // At the second pick it is 1 and the tray, already in view, is not started again.
        if (leafCount == 0)
            if (DirtTray* t = tray()) t->TweenEnable();
        on_pick(name);
    } else if (haveAlreadyLeaf && !trayTag.empty() && other.compare_tag(trayTag)) {
        // The flag and the count change before after_drop runs, so the sequence it starts works
        // with this drop already counted and with may_let_go no longer held back by the flag.
        haveAlreadyLeaf = false;
        ++leafCount;
        set_look(movableSprite);
        on_drop();
        after_drop();
    }
}

void Tweezer::after_drop() {
    if (DirtTray* t = tray()) t->show_item(leafName);
    start_sequence("LeafDropE");
}

engine::Sequence Tweezer::LeafDropE() {
    // For one second both Update and may_let_go refuse, so the tool rests over the tray.
    canMove = false;
    co_await engine::Wait{1};
    // Movement must be allowed again before ObjectPointerUp, since may_let_go asks for canMove.
    // Drops one and two end in that let-go; the third makes leafCount 3 and starts MoveBackE
    // instead.
    canMove = true;
    if (leafCount >= 3)
        start_sequence("MoveBackE");
    else
        ObjectPointerUp();
}

void Tweezer::home_again() {
    dentist::rotate_local(game_object(), {0, 0, 0}, 0.5f);
    // The tween below works in local coordinates, so the parent has to change first; under the
    // moveable parent the same home values would mean another place.
    if (stationaryParent) move_under(*stationaryParent);
    set_pivot({0.5f, 0.5f});
    dentist::move_local(game_object(), home, MyConstants::moveBackSpeedMain, EaseType::Linear);
    set_look(stationarySprite);
}

void Tweezer::send_tray_away() {
    // Only starts the slide and returns; a caller that needs the tray gone has to wait out the
    // half second itself.
    if (trayGO) dentist::move_local(*trayGO, {-615, 0, 0}, 0.5f);
}

void Tweezer::register_type() {
    using T = Tweezer;
    // MoveBackE is pure virtual here, but a call through the member pointer still reaches the
    // override of the concrete tool.
    engine::Registry::instance()
        .add<T>("dentist.Tweezer")
        .base<SlotTool>()
        .field("hintParent", &T::hintParent)
        .field("hint1", &T::hint1)
        .field("hint2", &T::hint2)
        .field("hint3", &T::hint3)
        .field("haveAlreadyLeaf", &T::haveAlreadyLeaf)
        .field("leafCount", &T::leafCount)
        .sequence("LeafDropE", &T::LeafDropE)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- leaf tweezer

TweezerLeafTool::TweezerLeafTool() : Tweezer(1) {
    movableSprite = "Gameplay/ToolsMove/1";
    stationarySprite = "Gameplay/Tray/1";
    holdingSprite = "Gameplay/ToolsMove/1-1";
    pieceTag = "LeafCollider";
    trayTag = "LeafTrayCollider";
    // The leaf tweezer starts blocked, and EnableTween is what frees it and starts its pulse.
    canMove = false;
}

void TweezerLeafTool::EnableTween() {
    canMove = true;
    set_pulse(true);
}

void TweezerLeafTool::play_pick_up_sound() {
    if (auto* b = bank()) b->PlayTweezerPick();
}

void TweezerLeafTool::on_pick(const std::string& name) {
    if (auto* b = bank()) {
        b->PlayTweezerBug();
        // The tray sound belongs to the first pick only, the same one that starts the tray's slide
        // in OnTriggerEnter2D.
        if (leafCount == 0) b->PlayTweezerPlateInOut();
    }
    engine::log_info("Leaf Collided");
    set_active(hint1, false);
    if (name == "1") set_active(hint1, false);
    if (name == "2") set_active(hint2, false);
    if (name == "3") set_active(hint3, false);
}

void TweezerLeafTool::on_drop() {
    if (auto* b = bank()) b->PlayTweezerBugPlate();
}

engine::Sequence TweezerLeafTool::MoveBackE() {
    set_active(hintParent, false);
    // Blocked for good from here, so that the pointer cannot pull against the trip home.
    canMove = false;
    set_active(finishParticle, true);
    co_await engine::Wait{2};
    set_active(finishParticle, false);
    // The done sound comes before the trip home, so the last steps are written out here;
    // finish_slot would play it a second time.
    if (auto* b = bank()) b->PlayDoneEffectSound();
    home_again();
    co_await engine::Wait{MyConstants::moveBackSpeed};
    if (auto* b = bank()) b->PlayTweezerPlateInOut();
    send_tray_away();
    if (handCollider) handCollider->set_enabled(false);
    set_pulse(false);
    // The turn passes last, after the tool is home and the tray has begun to leave, so the next
    // slot's gate does not open during the trip.
    if (auto* m = manager()) m->NextTool();
}

void TweezerLeafTool::register_type() {
    using T = TweezerLeafTool;
    engine::Registry::instance()
        .add<T>("TweezerLeafTool")
        .base<Tweezer>()
        .field<engine::Ref<engine::GameObject>>("leafDirtTrayGO", &T::trayGO)
        .method("EnableTween", &T::EnableTween)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- wood tweezer

TweezerWoodTool::TweezerWoodTool() : Tweezer(10) {
    movableSprite = "Gameplay/ToolsMove/10";
    stationarySprite = "Gameplay/Tray/10";
    holdingSprite = "Gameplay/ToolsMove/10-1";
    pieceTag = "WoodCollider";
    trayTag = "WoodTrayCollider";
}

void TweezerWoodTool::play_pick_up_sound() {
    if (auto* b = bank()) b->PlayButtonTapSound();
}

void TweezerWoodTool::on_pick(const std::string& name) {
    if (auto* b = bank()) b->PlayCatchingBugsSound();
    engine::log_info("Leaf Collided" + name);
    if (name == "2") {
        set_active(hint2, false);
        engine::log_info("2222");
    } else if (name == "1") {
        engine::log_info("1111");
        if (hint1) {
            hint1->set_active(false);
            // Destroyed, not just hidden like the other two, so a later show_hint cannot bring it
            // back.
            engine::destroy(hint1.get());
        }
    } else if (name == "3") {
        engine::log_info("3333");
        set_active(hint3, false);
    }
}

void TweezerWoodTool::on_drop() {
    if (auto* b = bank()) b->PlayCatchingBugsSound();
}

engine::Sequence TweezerWoodTool::MoveBackE() {
    set_active(hintParent, false);
    canMove = false;
    set_active(finishParticle, true);
    co_await engine::Wait{3};
    set_active(finishParticle, false);
    home_again();
    // The same constant times the move in home_again, so the side tray starts to leave as the
    // tweezer arrives.
    co_await engine::Wait{MyConstants::moveBackSpeedMain};
    send_tray_away();
    if (handCollider) handCollider->set_enabled(false);
    // Gives the tray a head start on its half-second slide before the sound and the change of
    // turn.
    co_await engine::Wait{MyConstants::moveBackSpeedMain};
    if (auto* b = bank()) b->PlayDoneEffectSound();
    set_pulse(false);
    if (auto* m = manager()) m->NextTool();
}

void TweezerWoodTool::register_type() {
    using T = TweezerWoodTool;
    engine::Registry::instance()
        .add<T>("TweezerWoodTool")
        .base<Tweezer>()
        .field<engine::Ref<engine::GameObject>>("woodDirtTrayGO", &T::trayGO)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- black dirt

PlasBlackDirtTool::PlasBlackDirtTool() : Tweezer(2) {
    movableSprite = "Gameplay/ToolsMove/2";
    stationarySprite = "Gameplay/Tray/2";
    holdingSprite = "Gameplay/ToolsMove/2-1";
    pieceTag = "BlackDirtCollider";
    trayTag = "BlackDirtTrayCollider";
}

void PlasBlackDirtTool::play_pick_up_sound() {
    if (auto* b = bank()) b->PlayButtonTapSound();
}

// The name goes unused: there is one piece, and this tool has no numbered hints to switch off.
void PlasBlackDirtTool::on_pick(const std::string& /*name*/) {
    if (auto* b = bank()) b->PlayTeethDetachedAttached();
}

void PlasBlackDirtTool::on_drop() {
    if (auto* b = bank()) b->PlayPuttingTeethBackSound();
}

void PlasBlackDirtTool::after_drop() {
    // The single piece is shown directly, since show_item knows only the three numbered ones.
    // LeafDropE is bypassed as well, because its count of three would never be reached.
    if (DirtTray* t = tray()) t->Dirt();
    start_sequence("MoveBackE");
}

engine::Sequence PlasBlackDirtTool::MoveBackE() {
    // This sequence does not pass the turn, so gate_open can stay true after it ends; canMove left
    // false is what keeps the finished tool still.
    canMove = false;
    set_active(finishParticle, true);
    co_await engine::Wait{2};
    set_active(finishParticle, false);
    if (auto* b = bank()) b->PlayDoneEffectSound();
    home_again();
    co_await engine::Wait{MyConstants::moveBackSpeed};
    send_tray_away();
    if (handCollider) handCollider->set_enabled(false);
    set_pulse(false);
    // One second outlasts the half-second slide of the side tray, so the teeth tray appears only
    // after that one has gone.
    co_await engine::Wait{1};
    set_active(teethTray, true);
}

void PlasBlackDirtTool::register_type() {
    using T = PlasBlackDirtTool;
    engine::Registry::instance()
        .add<T>("PlasBlackDirtTool")
        .base<Tweezer>()
        .field<engine::Ref<engine::GameObject>>("blackDirtTrayGO", &T::trayGO)
        .field("teethTray", &T::teethTray)
        .sequence("MoveBackE", &T::MoveBackE);
}

}  // namespace dentist
