/*
 * Runs one foot surgery as a chain of tools, where each finished step hands over to the next
 * through the tool controller: scissor, clipper and dish, finger, magnifying glass, muscle clipper
 * and laser, spray. A tool reacts in on_target or a trigger callback, switches off the collider it
 * met, and leaves the delays and the handover to a sequence. Inside the zoom the muscle clipper
 * and the laser alternate, one vein at a time, sharing veinNo between clipper and joint and a
 * countdown in the laser. The last sequence records the surgery as done before it shows the
 * closing popup.
 */
#include "foot/surgeries/surgery4/Surgery4Tools.h"

#include <array>
#include <string_view>

#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "foot/frame/MyConstants_FootSurgery.h"
#include "foot/surgeries/ToolSteps.h"
#include "kit/MyUtils.h"

namespace FootSurgery_Module {

using ToolRef = engine::Ref<engine::GameObject>;
using ImageRef = engine::Ref<engine::Image>;
using ColliderRef = engine::Ref<engine::Collider2D>;

namespace {

// The target is in the parent's space, because islocal is set. The move takes a quarter of a
// second, and the call does not wait for it.
void slideLocal(engine::GameObject& o, const engine::Vector3& to) {
    engine::iTween::move_to(
        o, {{"position", to}, {"time", 0.25f}, {"easetype", engine::EaseType::Linear}, {"islocal", true}});
}

// Throws with the object's name when the tween is missing, so a wrongly set up scene shows up at
// the step that needs it. The helpers below do the opposite and skip what is absent.
template <class Tween>
Tween& tweenOf(engine::GameObject& o) {
    auto* tween = o.get_component<Tween>();
    if (!tween) throw engine::MissingReference(o.name() + " has no tween to play");
    return *tween;
}

void imageOn(engine::GameObject& o, bool on) {
    if (auto* image = o.get_component<engine::Image>()) image->set_enabled(on);
}

// Returns null for an index outside the children, so callers must test the result before using it.
engine::GameObject* childOf(engine::GameObject& o, int index) {
    if (index < 0 || index >= o.transform().child_count()) return nullptr;
    return &o.transform().get_child(index)->game_object();
}

void childImage(engine::GameObject& o, int index, bool on) {
    if (engine::GameObject* c = childOf(o, index)) imageOn(*c, on);
}

// The veins of the zoom: the lower end the clipper lifts and the upper cell it is joined to.
struct Vein {
    std::string_view lower;
    std::string_view upper;
};

// The position in this table is the vein's number less one, so the order must match the lists set
// in the scene: hints, hintsTop and veins are read at number - 1. The last pair breaks the naming
// pattern, CellMidDown (1) with CellMidTop (2), which is why the names are looked up and not built
// from the number.
constexpr std::array<Vein, 5> kVeins{{{"CellDown (1)", "CellTop (1)"},
                                      {"CellDown (2)", "CellTop (2)"},
                                      {"CellDown (3)", "CellTop (3)"},
                                      {"CellDown (4)", "CellTop (4)"},
                                      {"CellMidDown (1)", "CellMidTop (2)"}}};

// 1 to 5, or 0 for a name that is no vein's.
int veinByLower(std::string_view name) {
    // "CellDown (3)" is found at i = 2 and gives 3. Counting from 1 leaves 0 free to mean no vein,
    // the value veinNo also has while nothing is held.
    for (size_t i = 0; i < kVeins.size(); ++i)
        if (kVeins[i].lower == name) return static_cast<int>(i) + 1;
    return 0;
}

// Gives null both for an index outside the list and for an entry that is not set. A number of 0
// turned into index -1 therefore also ends as null and not as a read before the list.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

}  // namespace

// ---- scissor

G4ScissorScript::G4ScissorScript() : InHandTool({0, 0, 0}, false) {
    targetTag = "Bandage";
    returnToItemPos = true;
}

void G4ScissorScript::Start() {
    fade(*fadeImage, 0, 1);
}

// The emotion is played whatever the value of in, so it follows each change of look and not just
// one direction.
void G4ScissorScript::showLook(bool in) {
    InHandTool::showLook(in);
    react(Emotion::Happy);
}

// Turns the picture in the hand into a scissor resting on the bandage. The lock and the disabled
// collider keep a second contact from placing it again, and the drag hint then asks for the next
// gesture.
void G4ScissorScript::on_target(engine::Collider2D& bandage) {
    if (locked()) return;
    bandage.set_enabled(false);
    lock();
    if (hint) hint->set_enabled(false);
    inHand = true;
    engine::Transform& placed = handPicture->transform();
    // The parent has to change before the position and angles are set, because those are measured
    // from the bandage once it is the parent.
    placed.set_parent(&bandage.transform(), true);
    placed.set_local_position({-40, -216, 0});
    placed.set_local_euler_angles({0, 0, 0});
    play(&SoundController_Foot::InjectionInsertSound);
    hintController->HintEnable(*hintToDragScissor);
}

void G4ScissorScript::register_type() {
    engine::Registry::instance()
        .add<G4ScissorScript>("FootSurgery_Module.G4ScissorScript")
        .base<InHandTool>()
        .field("hintToDragScissor", &G4ScissorScript::hintToDragScissor)
        .field("fadeImage", &G4ScissorScript::fadeImage)
        .field<ToolRef>("scissorInHand", &G4ScissorScript::handPicture)
        .field<engine::Ref<HintController>>("hintContoller", &G4ScissorScript::hintController);
}

G4DragScissorOnBandage::G4DragScissorOnBandage() : FillDrag({0.7f, 0, 0}, 2.5f, -0.009f) {}

// Stopping just disables the two rotation tweens and asks for no rewind. Both blades need a
// TweenRotation, or tweenOf throws.
void G4DragScissorOnBandage::blades(bool snipping) {
    for (engine::GameObject* blade : {scissor1.get(), scissor2.get()}) {
        auto& turn = tweenOf<engine::TweenRotation>(*blade);
        turn.set_enabled(snipping);
        if (snipping) turn.play_forward();
    }
}

void G4DragScissorOnBandage::on_step() {
    play(&SoundController_Foot::ScissorCutSound);
}

// Blades and sound stop only when the base class allows letting go. Otherwise the hold is kept as
// it is.
void G4DragScissorOnBandage::EndDrag() {
    if (!may_let_go()) return;
    blades(false);
    play(&SoundController_Foot::PauseSound);
    forget_hold();
}

// Ends the cut: sound, blades and hint are stopped first, then the object is put back under its
// tray parent, which is set to the scissor's ItemPos. Local zero after the change of parent puts
// it exactly on that parent, wherever the cut ended.
void G4DragScissorOnBandage::on_filled() {
    play(&SoundController_Foot::PauseSound);
    lock();
    blades(false);
    if (hint) hint->set_enabled(false);
    scissorParent->transform().set_local_position(scissorScript->ItemPos);
    transform().set_parent(&scissorParent->transform(), true);
    transform().set_local_position({0, 0, 0});
    slideHome();
    finishAt(fill->game_object(), Emotion::None);
    start_sequence("FinishTool");
}

engine::Sequence G4DragScissorOnBandage::FinishTool() {
    // The single picture of the parent takes the place of the two separate blades, so the scissor
    // is not drawn twice in the tray during the one second before the handover.
    imageOn(*scissorParent, true);
    imageOn(*scissor2, false);
    imageOn(*scissor1, false);
    co_await engine::Wait{1};
    toolController->ToolChange(*scissorParent, *nextTool);
}

void G4DragScissorOnBandage::register_type() {
    engine::Registry::instance()
        .add<G4DragScissorOnBandage>("FootSurgery_Module.G4DragScissorOnBandage")
        .base<FillDrag>()
        .field("scissor1", &G4DragScissorOnBandage::scissor1)
        .field("scissor2", &G4DragScissorOnBandage::scissor2)
        .field("scissorParent", &G4DragScissorOnBandage::scissorParent)
        .field("scissorScript", &G4DragScissorOnBandage::scissorScript)
        .field<ImageRef>("footBandage", &G4DragScissorOnBandage::fill)
        .field<ToolRef>("clipper", &G4DragScissorOnBandage::nextTool)
        .sequence("FinishTool", &G4DragScissorOnBandage::FinishTool);
}

// ---- clipper and dish

G4ClipperScript::G4ClipperScript() : InHandTool({0, 0, 0}, true) {
    targetTag = "TornBandage";
}

void G4ClipperScript::show_hint() {
    if (!isPicked) InHandTool::show_hint();
}

// With a piece held, in is ignored: the in-hand picture stays active and the tool's own image
// stays off. Without one, the base class picks the look. G4PlateScript clears isPicked, which
// brings the base behaviour back.
void G4ClipperScript::showLook(bool in) {
    if (!isPicked) {
        InHandTool::showLook(in);
        return;
    }
    // The piece stays in its tips, in the hand and in the tray.
    if (auto* own = get_component<engine::Image>()) own->set_enabled(false);
    handPicture->set_active(true);
    hide_hint();
}

// Takes one piece at a time: isPicked turns further contacts away until the dish has received the
// piece. The piece itself is hidden and its torn picture becomes the sprite in the hand.
void G4ClipperScript::on_target(engine::Collider2D& piece) {
    if (isPicked || locked()) return;
    isPicked = true;
    piece.set_enabled(false);
    imageOn(piece.game_object(), false);
    showChildImage(piece.game_object(), 0, false);
    hide_hint();
    auto* look = handPicture->get_component<engine::Image>();
    // bandageNo tells G4PlateScript which picture to show on the dish, so the object names here
    // must match the scene. A piece of another name changes neither the sprite nor bandageNo.
    if (piece.name() == "BandageFoot (1)" && !tornBandages.empty()) {
        look->sprite = tornBandages[0];
        play(&SoundController_Foot::PullOutObjectsSound);
        bandageNo = 1;
    } else if (piece.name() == "BandageFoot (2)" && tornBandages.size() > 1) {
        look->sprite = tornBandages[1];
        play(&SoundController_Foot::PullOutObjectsSound);
        bandageNo = 2;
    }
    set_picture(*look, look->sprite, true);
    finishAt(piece.game_object(), Emotion::None);
    tweenOf<engine::TweenPosition>(*plate).play_forward();
}

void G4ClipperScript::register_type() {
    engine::Registry::instance()
        .add<G4ClipperScript>("FootSurgery_Module.G4ClipperScript")
        .base<InHandTool>()
        .field<ToolRef>("clipperInHand", &G4ClipperScript::handPicture)
        .field("plate", &G4ClipperScript::plate)
        .field("tornBandages", &G4ClipperScript::tornBandages);
}

// Completes what G4ClipperScript::on_target began. The dish reacts just to the tweezer with a
// piece in it, so an empty clipper passing over it does not count down.
void G4PlateScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("Tweezer") || !clipperScript->isPicked) return;
    int n = clipperScript->bandageNo;
    if (n == 1 || n == 2) {
        // The number counts from 1 and the list from 0: piece 2 shows entry 1.
        if (engine::GameObject* laid = at(banadagesOnPlate, n - 1)) {
            laid->set_active(true);
            if (SoundController_Foot* bank = SoundController_Foot::live()) bank->PlateObjectsSound();
            gameManager->EnableParticle(*laid);
            if (SoundController_Foot* bank = SoundController_Foot::live()) bank->FinishParticlesSound("");
        }
    }
    if (auto* look = other.get_component<engine::Image>()) look->sprite = normalClipper;
    // Must be cleared for each piece, since on_target ignores new pieces and showLook keeps the
    // in-hand picture up as long as it is set.
    clipperScript->isPicked = false;
    // Counts the pieces still to be laid down. Starting from 2, the first piece leaves 1 and
    // returns here, and the second leaves 0 and goes on to put the clipper away.
    if (--count != 0) return;
    clipperParent->set_tag("NotMove");
    clipperScript->ToolSpriteChange();
    slideLocal(*clipperParent, clipperScript->ItemPos);
    start_sequence("FinishTool");
}

engine::Sequence G4PlateScript::FinishTool() {
    co_await engine::Wait{0.5f};
    // Plays the dish's own position tween backwards, then leaves a second for it before the finger
    // dish becomes the next tool.
    tweenOf<engine::TweenPosition>(game_object()).play_reverse();
    co_await engine::Wait{1};
    toolController->ToolChange(*clipperParent, *fingerDish);
}

void G4PlateScript::register_type() {
    engine::Registry::instance()
        .add<G4PlateScript>("FootSurgery_Module.G4PlateScript")
        .base<Dish>()
        .field("clipperScript", &G4PlateScript::clipperScript)
        .field("normalClipper", &G4PlateScript::normalClipper)
        .field("banadagesOnPlate", &G4PlateScript::banadagesOnPlate)
        .field("gameManager", &G4PlateScript::gameManager)
        .field("toolController", &G4PlateScript::toolController)
        .field("fingerDish", &G4PlateScript::fingerDish)
        .field("clipperParent", &G4PlateScript::clipperParent)
        .sequence("FinishTool", &G4PlateScript::FinishTool);
}

// ---- finger

G4FingerScript::G4FingerScript() : FootTool({0, 0, 0}) {
    targetTag = "Thumb";
    itemPosFromScene = true;
    returnToItemPos = true;
}

// The angle is reset after the base class has handled the drag, so the finger is upright while it
// is held. Once locked, or no longer held, its rotation is left alone.
void G4FingerScript::Drag() {
    FootTool::Drag();
    if (held() && !locked()) transform().set_local_euler_angles({0, 0, 0});
}

// The finger is not moved onto the foot: its own image goes off and the foot's picture is swapped
// for footCutFinger. With no test of locked() here, it is the disabled thumb collider that keeps
// this from running again.
void G4FingerScript::on_target(engine::Collider2D& thumb) {
    thumb.set_enabled(false);
    if (hint) hint->set_enabled(false);
    image().set_enabled(false);
    set_picture(*foot, footCutFinger, true);
    gameManager->EnableParticle(engine::Vector3{27.5f, 349, -100}, thumb.game_object());
    react(Emotion::Happy);
    start_sequence("FinishTool");
}

engine::Sequence G4FingerScript::FinishTool() {
    co_await engine::Wait{1};
    // The dish, not the finger, is given as the tool being put away, just as G4PlateScript brought
    // the dish in as the next tool.
    toolController->ToolChange(*fingerDish, *nextTool);
}

void G4FingerScript::register_type() {
    engine::Registry::instance()
        .add<G4FingerScript>("FootSurgery_Module.G4FingerScript")
        .base<FootTool>()
        .field("footCutFinger", &G4FingerScript::footCutFinger)
        .field("foot", &G4FingerScript::foot)
        .field("fingerDish", &G4FingerScript::fingerDish)
        .field<ToolRef>("magnifyingGlass", &G4FingerScript::nextTool)
        .sequence("FinishTool", &G4FingerScript::FinishTool);
}

// ---- magnifying glass

G4MagnifyingGlassScript::G4MagnifyingGlassScript() : InHandTool({0, 0, 0}, true) {
    targetTag = "Cut";
}

void G4MagnifyingGlassScript::on_target(engine::Collider2D& cut) {
    if (locked()) return;
    cut.set_enabled(false);
    lock();
    imageOn(*handPicture, false);
    slideTo(ItemPos);
    if (hint) hint->set_enabled(false);
    start_sequence("FinishTool");
}

// Opens the zoom in which the vein steps take place: the background is activated, then the panel
// scales up. G4LaserScript::FinishTool undoes both after the last vein. The handover follows after
// 0.1 s and does not wait for the tween to report its end.
engine::Sequence G4MagnifyingGlassScript::FinishTool() {
    zoomPanelBG->set_active(true);
    tweenOf<engine::TweenScale>(*zoomPanel).play_forward();
    play(&SoundController_Foot::IceBarSound);
    co_await engine::Wait{0.1f};
    HandOver();
}

void G4MagnifyingGlassScript::register_type() {
    engine::Registry::instance()
        .add<G4MagnifyingGlassScript>("FootSurgery_Module.G4MagnifyingGlassScript")
        .base<InHandTool>()
        .field<ToolRef>("glassInHand", &G4MagnifyingGlassScript::handPicture)
        .field("zoomPanel", &G4MagnifyingGlassScript::zoomPanel)
        .field("zoomPanelBG", &G4MagnifyingGlassScript::zoomPanelBG)
        .field<ToolRef>("muscleClipper", &G4MagnifyingGlassScript::nextTool)
        .sequence("FinishTool", &G4MagnifyingGlassScript::FinishTool);
}

// ---- muscle clipper and vein joints

G4MuscleClipperScript::G4MuscleClipperScript() : InHandTool({0, 0, 0}, true) {
    targetTag = "Vein";
}

// Picks up the lower end of a vein and opens the matching upper place. isCollidedWith limits the
// clipper to one end at a time, and a name missing from kVeins returns before any state has
// changed.
void G4MuscleClipperScript::on_target(engine::Collider2D& end) {
    if (isCollidedWith || locked()) return;
    int vein = veinByLower(end.name());
    if (vein == 0) return;
    // Remembered so that EndDrag can give the end its collider and picture back if the finger
    // lifts before the vein is joined.
    tempCollider = &end;
    if (engine::Image* marker = at(hints, vein - 1)) marker->set_enabled(false);
    veinNo = vein;
    if (engine::Image* top = at(hintsTop, vein - 1)) hintController->HintEnable(*top);
    hide_hint();
    inHand = true;
    play(&SoundController_Foot::PullOutObjectsSound);
    isCollidedWith = true;
    end.set_enabled(false);
    if (veinParticle) veinParticle->play();
    // This list is read at the vein's number itself, while the hint lists use number - 1. For
    // "CellDown (2)" that means hints[1] and hintsTop[1] but upperVeinsColliders[2]. EndDrag uses
    // the same index to close the place again.
    if (engine::Collider2D* upper = at(upperVeinsColliders, vein)) upper->set_enabled(true);
}

// Letting go with an end still held undoes on_target, so the same vein can be tried again.
// forget_hold runs in either case, even when the tool may not be let go.
void G4MuscleClipperScript::EndDrag() {
    if (may_let_go()) {
        bool holding = tempCollider.get() != nullptr;
        if (holding) {
            if (engine::Image* top = at(hintsTop, veinNo - 1)) hintController->HintDisable(*top);
            showChildImage(tempCollider->game_object(), 1, true);
            tempCollider->set_enabled(true);
            tempCollider.reset();
            if (auto* box = handPicture->get_component<engine::BoxCollider2D>()) box->set_enabled(true);
        }
        hide_hint();
        // With no end held there is no upper place to close; one missing from the list is skipped.
        if (holding)
            if (engine::Collider2D* upper = at(upperVeinsColliders, veinNo)) upper->set_enabled(false);
        // Reset only now, because the upper hint and the upper collider above are both looked up
        // by it. At 0, G4VeinjointScript turns contacts away.
        veinNo = 0;
        isCollidedWith = false;
        let_go();
    }
    forget_hold();
}

// Called by G4VeinjointScript once the two ends meet. The lock comes before the tool leaves the
// hand and slides home, and clearing isCollidedWith lets on_target accept the next vein's end
// later.
void G4MuscleClipperScript::joined() {
    lock();
    inHand = true;
    isCollidedWith = false;
    dropFromHand();
    slideTo(ItemPos);
}

void G4MuscleClipperScript::register_type() {
    engine::Registry::instance()
        .add<G4MuscleClipperScript>("FootSurgery_Module.G4MuscleClipperScript")
        .base<InHandTool>()
        .field<ToolRef>("muscleClipperInHand", &G4MuscleClipperScript::handPicture)
        .field("veinNo", &G4MuscleClipperScript::veinNo)
        .field("upperVeinsColliders", &G4MuscleClipperScript::upperVeinsColliders)
        .field("veinParticle", &G4MuscleClipperScript::veinParticle)
        .field("hintsTop", &G4MuscleClipperScript::hintsTop)
        .method("ResetBools", &G4MuscleClipperScript::ResetBools);
}

// Joins a vein when the clipper brings the lower end to its own upper cell. With veinNo 5, only
// the object named "CellMidTop (2)" passes.
void G4VeinjointScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("MuscleClipper")) return;
    int n = muscleClipperScript->veinNo;
    // The range is tested first because n - 1 indexes kVeins; 0, meaning nothing held, would
    // otherwise read before the table.
    if (n < 1 || n > static_cast<int>(kVeins.size()) || game_object().name() != kVeins[n - 1].upper) return;
    childImage(game_object(), 0, false);
    // The in-hand picture is looked up as the first child of parentClipper, so the order of its
    // children matters. Its box stays off until ToolBackPause restores it, which keeps the same
    // contact from being reported again.
    if (engine::GameObject* inHand = childOf(*parentClipper, 0))
        if (auto* box = inHand->get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    if (veinParticle) veinParticle->pause();
    if (SoundController_Foot* bank = SoundController_Foot::live()) bank->InjectionInsertSound();
    if (engine::GameObject* joined = at(veins, n - 1))
        engine::iTween::scale_to(*joined, {{"scale", engine::Vector3::one()},
                                           {"time", 0.3f},
                                           {"easetype", engine::EaseType::Spring},
                                           {"islocal", true}});
    start_sequence("ToolBackPause");
}

engine::Sequence G4VeinjointScript::ToolBackPause() {
    // Runs before the first wait, so the clipper is locked and on its way home while the joined
    // vein is still growing.
    muscleClipperScript->joined();
    co_await engine::Wait{0.8f};
    if (engine::GameObject* inHand = childOf(*parentClipper, 0))
        if (auto* box = inHand->get_component<engine::BoxCollider2D>()) box->set_enabled(true);
    co_await engine::Wait{1};
    toolController->ToolChange(*parentClipper, *laser);
    // Set after ToolChange, so this tag is the one that stands when the sequence ends.
    // G4LaserScript::Timer does the same for the clipper when it hands back.
    laser->set_tag("Untagged");
}

void G4VeinjointScript::register_type() {
    engine::Registry::instance()
        .add<G4VeinjointScript>("FootSurgery_Module.G4VeinjointScript")
        .field("muscleClipperScript", &G4VeinjointScript::muscleClipperScript)
        .field("veins", &G4VeinjointScript::veins)
        .field("parentClipper", &G4VeinjointScript::parentClipper)
        .field("laser", &G4VeinjointScript::laser)
        .field("toolController", &G4VeinjointScript::toolController)
        .field("veinParticle", &G4VeinjointScript::veinParticle)
        .sequence("ToolBackPause", &G4VeinjointScript::ToolBackPause);
}

// ---- laser

G4LaserScript::G4LaserScript() : InHandTool({0, 0, 0}, true) {}

void G4LaserScript::show_hint() {
    hintController->HintImageEnable(hints);
}

void G4LaserScript::hide_hint() {
    hintController->HintImageDisable(hints);
}

// Clearing isEnter is what stops the beam: LaserAnimation reads it at its next start and does not
// renew itself.
void G4LaserScript::on_let_go() {
    isEnter = false;
    play(&SoundController_Foot::PauseSound);
}

void G4LaserScript::setBeam(size_t index) {
    if (index >= lasers.size()) return;
    if (auto* beam = handPicture->get_component<engine::Image>()) beam->sprite = lasers[index];
}

// Starts the blinking beam and the first tick of the countdown together. Later ticks are started
// by LaserAnimation.
void G4LaserScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("UpperVein")) return;
    tempCollider = &other;
    isEnter = true;
    start_sequence(LaserAnimation(&other));
    start_sequence(Timer(&other));
    play(&SoundController_Foot::LaserSound);
}

// The time already spent is not given back: time keeps its value, so coming back to the vein
// continues the countdown.
void G4LaserScript::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.compare_tag("UpperVein")) return;
    isEnter = false;
    tempCollider.reset();
    play(&SoundController_Foot::PauseSound);
}

// One call is one blink of 0.2 s, which then starts the next blink and one tick of Timer. isEnter
// is read only at the start, so a blink under way when the beam leaves still finishes and adds its
// tick, and the next call returns the beam to its first sprite.
engine::Sequence G4LaserScript::LaserAnimation(ColliderRef coll) {
    if (!isEnter) {
        setBeam(0);
        play(&SoundController_Foot::PauseSound);
        co_return;
    }
    co_await engine::Wait{0.1f};
    setBeam(0);
    co_await engine::Wait{0.1f};
    setBeam(1);
    start_sequence(LaserAnimation(coll));
    start_sequence(Timer(coll));
}

// One tick takes 0.1 off the shared time, and the tick that brings it below the limit finishes the
// vein. Then either the clipper gets its turn for the next vein or, with count at 0, the zoom
// closes.
engine::Sequence G4LaserScript::Timer(ColliderRef coll) {
    co_await engine::Wait{0.1f};
    time -= 0.1f;
    // From 1.5, thirteen ticks leave about 0.2 and the fourteenth about 0.1, which ends the vein.
    // Ticks fall 0.1 s after the contact and then every 0.2 s, so that is about 2.7 s under the
    // beam. The limit lies just below 0.2 so that rounding in the repeated subtraction does not
    // decide the step.
    if (time >= 0.19f) co_return;
    if (tempCollider) tempCollider->set_enabled(false);
    // count is the number of veins still to come after this one. A value of 4 sends the work back
    // to the clipper four times, and the fifth vein takes the ending below.
    if (count != 0) {
        if (coll) {
            if (engine::GameObject* cell = childOf(coll->game_object(), 0)) {
                imageOn(*cell, false);
                cell->set_active(false);
            }
        }
        --count;
        play(&SoundController_Foot::PauseSound);
        // The countdown is shared by all the veins, so it is refilled here for the next one.
        time = 1.5f;
        lock();
        slideTo(ItemPos);
        inHand = true;
        // Ends the beam's chain of blinks, which would otherwise renew itself after the tool has
        // gone home.
        isEnter = false;
        dropFromHand();
        toolController->ToolChange(game_object(), *muscleClipper);
        muscleClipper->set_tag("Untagged");
        co_return;
    }
    // The countdown stays low after the last vein, so every tick still under way lands here; the zoom closes
    // and the spray is handed over once.
    if (finished) co_return;
    finished = true;
    play(&SoundController_Foot::PauseSound);
    inHand = true;
    dropFromHand();
    lock();
    slideTo(ItemPos);
    start_sequence("FinishTool");
}

// Closes the zoom that the magnifying glass opened and changes the foot's picture as the panel
// starts to shrink. The spray follows a second later.
engine::Sequence G4LaserScript::FinishTool() {
    co_await engine::Wait{0.5f};
    zoomPanelBG->set_active(false);
    tweenOf<engine::TweenScale>(*zoomPanel).play_reverse();
    FootSpriteChange();
    co_await engine::Wait{1};
    toolController->ToolChange(game_object(), *spray);
}

void G4LaserScript::FootSpriteChange() {
    set_picture(*foot, footSimple, true);
}

// LaserAnimation and Timer are not listed here because they take a collider and are started by a
// direct call. Sequences started by a string need their name registered, so a rename has to change
// both places.
void G4LaserScript::register_type() {
    engine::Registry::instance()
        .add<G4LaserScript>("FootSurgery_Module.G4LaserScript")
        .base<InHandTool>()
        .field<ToolRef>("laserInHand", &G4LaserScript::handPicture)
        .field("muscleClipper", &G4LaserScript::muscleClipper)
        .field("spray", &G4LaserScript::spray)
        .field("zoomPanel", &G4LaserScript::zoomPanel)
        .field("zoomPanelBG", &G4LaserScript::zoomPanelBG)
        .field("lasers", &G4LaserScript::lasers)
        .field("time", &G4LaserScript::time)
        .field("count", &G4LaserScript::count)
        .field("foot", &G4LaserScript::foot)
        .field("footSimple", &G4LaserScript::footSimple)
        .method("FootSpriteChange", &G4LaserScript::FootSpriteChange)
        .sequence("FinishTool", &G4LaserScript::FinishTool);
}

// ---- spray

G4SprayScript::G4SprayScript() : InHandTool({0, 0, 0}, true) {
    targetTag = "Foot";
}

// Locks the bottle and slides it to a fixed spot, so the spraying does not depend on where the
// finger brought it in.
void G4SprayScript::on_target(engine::Collider2D& foot) {
    if (locked()) return;
    foot.set_enabled(false);
    lock();
    tilt(true);
    slideTo({-234, 754, -263});
    start_sequence("SprayAnimation");
}

engine::Sequence G4SprayScript::NozzleAnimation() {
    co_await sprayPuff(cap, sprayParticle);
    co_await engine::Wait{0.5f};
}

engine::Sequence G4SprayScript::SprayAnimation() {
    if (hint) hint->set_enabled(false);
    co_await engine::Wait{0.5f};
    for (int spray = 0; spray < 2; ++spray) {
        // The puff is started and not awaited, so the pace is set by the one-second wait alone:
        // the puffs begin 0.5 s and 1.5 s into the sequence, and the particles follow at 2.5 s.
        start_sequence("NozzleAnimation");
        co_await engine::Wait{1};
    }
    gameManager->EnableParticle(engine::Vector3{42, 168, -100});
    react(Emotion::Happy);
    lock();
    tilt(false);
    co_await engine::Wait{0.2f};
    slideTo(ItemPos);
    co_await engine::Wait{1};
    setOwnCollider(true);
    start_sequence("FinishTool");
}

// The result is stored before the first wait, so it is already written if the scene is left during
// the 1.2 s before the popup appears.
engine::Sequence G4SprayScript::FinishTool() {
    lock();
    // The done key and the next level's key are one write, ahead of the popup that shows them.
    kit::MyUtils::WriteTogether([&] {
        // Set ahead of CheckLevelLock, so the done key is already in place when the popup's check
        // runs within the same write.
        kit::MyUtils::SetInt(MyConstants_FootSurgery::surgery_key(5), 1);
        levelCompletePopUp->CheckLevelLock();
    });
    co_await engine::Wait{1};
    slideTo(ItemPos);
    co_await engine::Wait{0.2f};
    levelCompletePopUp->LastPopUpScaleUp();
}

void G4SprayScript::register_type() {
    engine::Registry::instance()
        .add<G4SprayScript>("FootSurgery_Module.G4SprayScript")
        .base<InHandTool>()
        .field("sprayParticle", &G4SprayScript::sprayParticle)
        .field<ToolRef>("sprayInHand", &G4SprayScript::handPicture)
        .field("levelCompletePopUp", &G4SprayScript::levelCompletePopUp)
        .sequence("SprayAnimation", &G4SprayScript::SprayAnimation)
        .sequence("NozzleAnimation", &G4SprayScript::NozzleAnimation)
        .sequence("FinishTool", &G4SprayScript::FinishTool);
}

// A new tool type of this surgery must be added to this list, since each type is registered only
// through its own register_type.
void register_surgery4() {
    G4ScissorScript::register_type();
    G4DragScissorOnBandage::register_type();
    G4ClipperScript::register_type();
    G4PlateScript::register_type();
    G4FingerScript::register_type();
    G4MagnifyingGlassScript::register_type();
    G4MuscleClipperScript::register_type();
    G4VeinjointScript::register_type();
    G4LaserScript::register_type();
    G4SprayScript::register_type();
}

}  // namespace FootSurgery_Module
