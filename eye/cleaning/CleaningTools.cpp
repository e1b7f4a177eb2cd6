/*
 * Turns drags and trigger contacts into cleaning. A drag tool belongs to one stage of the level's
 * gate, swaps between tray and held picture, and tells the level when it is picked up and let go.
 * A contact is handled on both sides: the tool changes its own picture and sound, while the target
 * fades or hides itself and reports its removal to the level. The catcher stands apart: a press on
 * it opens the eye and so starts the chain. Tags decide which pairs react, so the scene's tags
 * must match the strings here.
 */
#include "eye/cleaning/CleaningTools.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprites.h"
#include "eye/cleaning/CleaningLevel.h"
#include "eye/frame/SoundController_Eye.h"
#include "kit/SetActive.h"

namespace eye {

namespace {

// The leading number is the stage that inItsStage compares with canSelectToolCount. A pivot of -1
// means that the held picture keeps the pivot it has.
const CleaningToolLook kTweezer{2,          "Gameplay-2/tweezer", "Gameplay-2/tray-tweezer",
                                {165, 274}, {289, 106},           {-1, -1}};
const CleaningToolLook kLaser{3,           "Gameplay-2/laser-1", "Gameplay-2/tray-laser",
                              {574, 2707}, {331, 245},           {0.3f, 0.9f}};
const CleaningToolLook kShower{4,           "Gameplay-2/shower", "Gameplay-2/tray-shower",
                               {149, 3005}, {118, 287},          {0.6f, 0.9f}};
const CleaningToolLook kTissue{5,          "Gameplay-2/tissue", "Gameplay-2/tray-tissue",
                               {151, 154}, {166, 121},          {-1, -1}};

// Null when the transform is not a RectTransform; the callers then leave size and pivot alone.
engine::RectTransform* rect_of(engine::Component& c) {
    return dynamic_cast<engine::RectTransform*>(&c.transform());
}

using kit::set_active;

}  // namespace

// ---- the gated drag tools

CleaningTool::CleaningTool(const CleaningToolLook& look) : look_(look) {
    // These are starting values. Both sizes are registered fields too, so the picture methods read
    // them from here and not from look_.
    moveRectSize = look.heldSize;
    stationaryRectSize = look.traySize;
    lockedTag = "";
    returnTime = 1;
}

void CleaningTool::Awake() {
    // Taken before a drag moves the tool. It is a local position, so it marks the tray place only
    // while the tool hangs under the same parent.
    home = transform().local_position();
    heldSprite = engine::Sprites::load(look_.heldSprite);
    traySprite = engine::Sprites::load(look_.traySprite);
    image = get_component<engine::Image>();
    handCollider = get_component<engine::BoxCollider2D>();
}

void CleaningTool::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _gamePlay2Manager = engine::find_object_of_type<GamePlay2Manager>();
    // Passes the parents under their registered names on to the ones the drag base works with.
    dragLayer = moveableParent;
    trayParent = stationaryParent;
}

// Both tests are needed. The catcher moves the gate to 2 when the opening begins, but
// canMoveOtherTool follows about 1.5 s later, so the tweezer stays locked while the eye is still
// opening.
bool CleaningTool::inItsStage() const {
    return _gamePlay2Manager && _gamePlay2Manager->canSelectToolCount == look_.stage &&
           _gamePlay2Manager->canMoveOtherTool;
}

void CleaningTool::setPivot(engine::Vector2 pivot) {
    if (auto* r = rect_of(*this)) r->set_pivot(pivot);
}

void CleaningTool::setCollider(bool on) {
    if (handCollider) handCollider->set_enabled(on);
}

void CleaningTool::ShowHandPicture() {
    if (image) image->sprite = heldSprite;
    if (auto* r = rect_of(*this)) r->set_size_delta(moveRectSize);
    // A tool that gets a pivot here has to undo it on let-go, as Laser and Shower do, because
    // ShowTrayPicture changes picture and size only.
    if (look_.heldPivot.x >= 0) setPivot(look_.heldPivot);
}

void CleaningTool::ShowTrayPicture() {
    if (image) image->sprite = traySprite;
    if (auto* r = rect_of(*this)) r->set_size_delta(stationaryRectSize);
}

void CleaningTool::on_pick_up() {
    // Stops the level's pulsing of the due tool; on_let_go starts it again.
    _gamePlay2Manager->ToolSelected();
    follow_pointer();
}

void CleaningTool::on_let_go() {
    if (_gamePlay2Manager) _gamePlay2Manager->ToolNotSelected();
}

void CleaningTool::show_hint() {
    set_active(hints, true);
}

void CleaningTool::hide_hint() {
    set_active(hints, false);
}

void CleaningTool::register_type() {
    // The member hints is registered under two names, hints and hint, so scene data may use
    // either.
    engine::Registry::instance()
        .add<CleaningTool>("eye.CleaningTool")
        .base<kit::DragTool>()
        .field("moveableParent", &CleaningTool::moveableParent)
        .field("stationaryParent", &CleaningTool::stationaryParent)
        .field("moveRectSize", &CleaningTool::moveRectSize)
        .field("stationaryRectSize", &CleaningTool::stationaryRectSize)
        .field("hints", &CleaningTool::hints)
        .field("hint", &CleaningTool::hints)
        .method("ObjectPointerDown", &CleaningTool::ObjectPointerDown)
        .method("ObjectBeginDrag", &CleaningTool::ObjectBeginDrag)
        .method("ObjectDrag", &CleaningTool::ObjectDrag)
        .method("ObjectEndDrag", &CleaningTool::ObjectEndDrag)
        .method("ObjectPointerUp", &CleaningTool::ObjectPointerUp);
}

// ---- tweezer

Tweezer::Tweezer() : CleaningTool(kTweezer) {}

void Tweezer::Start() {
    CleaningTool::Start();
    oneBug = engine::Sprites::load("Gameplay-2/tweezer-1");
    twoBugs = engine::Sprites::load("Gameplay-2/tweezer-2");
}

void Tweezer::on_pick_up() {
    engine::log_info("Begin");
    CleaningTool::on_pick_up();
}

// Shows the tweezer holding its catch. The level's own bug counter is raised by TweezerBug; the
// count kept here only decides when the tweezer retires.
void Tweezer::OnTriggerEnter2D(engine::Collider2D& other) {
    bool first = other.compare_tag("TweezerBug1");
    if (!first && !other.compare_tag("TweezerBug2")) return;
    if (image) image->sprite = first ? oneBug : twoBugs;
    // With the collider off, the tweezer can't touch the other bug while it still carries this
    // one.
    setCollider(false);
    if (first) engine::destroy(&other.game_object());
    sound(_soundController, &SoundController_Eye::PLAY_TweezerSound);
    ++count;
    // Leaves the second catch in view for 1 s. The string must match the name given in
    // register_type.
    if (count == 2) invoke("GoBack", 1);
}

// Retires the tweezer. It goes under the tray parent before the glide because home is a local
// position there, and canMove is cleared so that it stays put.
void Tweezer::GoBack() {
    if (stationaryParent) move_under(*stationaryParent);
    canMove = false;
    ShowTrayPicture();
    setCollider(false);
    glide_home();
    // Brings in the laser, shower and tissue, and shrinks the catcher and this tweezer away.
    if (_gamePlay2Manager) _gamePlay2Manager->NextToolSet();
}

void Tweezer::register_type() {
    engine::Registry::instance().add<Tweezer>("Tweezer").base<CleaningTool>().method("GoBack",
                                                                                     &Tweezer::GoBack);
}

// ---- laser

Laser::Laser() : CleaningTool(kLaser) {}

void Laser::Start() {
    CleaningTool::Start();
    firing = engine::Sprites::load("Gameplay-2/laser");
}

void Laser::on_let_go() {
    isNotUsing = true;
    // Lets Blink run out even if the laser is let go while still on a spot, with no exit contact
    // first.
    isCollided = false;
    sound(_soundController, &SoundController_Eye::STOP_LaserSound);
    // Back to the centre from the held pivot of 0.3, 0.9.
    setPivot({0.5f, 0.5f});
    CleaningTool::on_let_go();
}

void Laser::ObjectEndDrag() {
    ShowTrayPicture();
    setCollider(false);
    if (_gamePlay2Manager) _gamePlay2Manager->ToolNotSelected();
}

// Gives only the laser's own show. The spot fades through LaserDirt, which gets the same contact
// from its side.
void Laser::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("LaserDirt")) return;
    isCollided = true;
    sound(_soundController, &SoundController_Eye::PLAY_LaserSound);
    start_sequence(Blink());
}

// One round takes 0.2 s and ends on the held picture. The flag is read once a round, so a stop in
// mid-round still plays that round to its end.
engine::Sequence Laser::Blink() {
    while (isCollided) {
        if (image) image->sprite = firing;
        co_await engine::Wait{0.1f};
        if (image) image->sprite = heldSprite;
        co_await engine::Wait{0.1f};
    }
}

void Laser::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.compare_tag("LaserDirt") && !isNotUsing) engine::log_info("Stay");
}

void Laser::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.compare_tag("LaserDirt")) return;
    isCollided = false;
    sound(_soundController, &SoundController_Eye::STOP_LaserSound);
    if (image) image->sprite = heldSprite;
}

// Called by the spot itself once it has faded out. Clearing the flag ends the blinking without
// waiting for an exit contact.
void Laser::TargetRemoved() {
    isCollided = false;
    if (image) image->sprite = firing;
}

void Laser::register_type() {
    engine::Registry::instance()
        .add<Laser>("Laser")
        .base<CleaningTool>()
        .method("TargetRemoved", &Laser::TargetRemoved)
        .sequence("Blink", &Laser::Blink);
}

// ---- shower

Shower::Shower() : CleaningTool(kShower) {}

// Water and sound run for as long as the shower is held, whether or not it is over the dirt.
void Shower::on_pick_up() {
    CleaningTool::on_pick_up();
    if (showerParticle) showerParticle->play();
    sound(_soundController, &SoundController_Eye::PLAY_ShowerSound);
}

void Shower::on_let_go() {
    // Undoes the held pivot of 0.6, 0.9, which the tray picture would otherwise keep.
    setPivot({0.5f, 0.5f});
    if (showerParticle) showerParticle->stop();
    sound(_soundController, &SoundController_Eye::STOP_ShowerSound);
    CleaningTool::on_let_go();
}

// The shower's three contact handlers only log; the washing is done by ShowerDirt.
void Shower::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.compare_tag("ShowerDirt")) engine::log_info("ShowrDirtEnter");
}

void Shower::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.compare_tag("ShowerDirt")) engine::log_info("ShowerDirtStay");
}

void Shower::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.compare_tag("ShowerDirt")) engine::log_info("ShowerDirtExit");
}

void Shower::register_type() {
    engine::Registry::instance().add<Shower>("Shower").base<CleaningTool>().field("showerParticle",
                                                                                  &Shower::showerParticle);
}

// ---- tissue

Tissue::Tissue() : CleaningTool(kTissue) {}

// The tissue adds nothing to the shared drag behaviour; the wiping is counted by EyeWaterCollider.
void Tissue::register_type() {
    engine::Registry::instance().add<Tissue>("Tissue").base<CleaningTool>();
}

// ---- catcher

Catcher::Catcher() {
    // The catcher derives straight from the drag base, so it repeats the settings that
    // CleaningTool makes for the others.
    lockedTag = "";
    returnTime = 1;
}

// Does not take home from the transform as CleaningTool does; here it is a registered field,
// returnPosition.
void Catcher::Start() {
    image = get_component<engine::Image>();
    heldSprite = engine::Sprites::load("Gameplay-2/catcher");
    traySprite = engine::Sprites::load("Gameplay-2/tray-catcher");
    handCollider = get_component<engine::BoxCollider2D>();
    _gamePlay2Manager = engine::find_object_of_type<GamePlay2Manager>();
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    dragLayer = moveableParent;
    trayParent = stationaryParent;
}

void Catcher::ObjectPointerDown() {
    if (!_gamePlay2Manager || _gamePlay2Manager->canSelectToolCount != 1 || !canPress) return;
    // The gate stays at 1 during the 1 s wait in OpenEye. Without this flag a second press in that
    // time would run CatcherToolMethod twice and take the gate to 3, past the tweezer.
    canPress = false;
    // Stops the scale tween that the catcher carries while it waits to be pressed.
    if (_tweenScaleOfCatcher) _tweenScaleOfCatcher->set_enabled(false);
    start_sequence(OpenEye());
}

// Shows catcherParent for 1 s before the level starts the opening. The level object was checked in
// ObjectPointerDown, so it is used here without a test.
engine::Sequence Catcher::OpenEye() {
    set_active(catcherParent, true);
    co_await engine::Wait{1};
    _gamePlay2Manager->CatcherToolMethod();
}

// Starts a drag, which ObjectPointerDown does not do; the two are registered as separate methods.
void Catcher::OldObjectPointerDown() {
    BeginDrag();
}

// Unlike the other tools, the catcher does not report itself to the level as selected.
void Catcher::on_pick_up() {
    follow_pointer();
}

void Catcher::ShowHandPicture() {
    if (image) image->sprite = heldSprite;
    if (auto* r = rect_of(*this)) r->set_size_delta(moveRectSize);
}

void Catcher::ShowTrayPicture() {
    if (image) image->sprite = traySprite;
    if (auto* r = rect_of(*this)) r->set_size_delta(stationaryRectSize);
}

void Catcher::register_type() {
    engine::Registry::instance()
        .add<Catcher>("Catcher")
        .base<kit::DragTool>()
        .field("moveableParent", &Catcher::moveableParent)
        .field("stationaryParent", &Catcher::stationaryParent)
        .field<engine::Vector3>("returnPosition", &Catcher::home)
        .field("catcherParent", &Catcher::catcherParent)
        .field("_tweenScaleOfCatcher", &Catcher::_tweenScaleOfCatcher)
        .method("ObjectPointerDown", &Catcher::ObjectPointerDown)
        .method("OldObjectPointerDown", &Catcher::OldObjectPointerDown)
        .method("ObjectDrag", &Catcher::ObjectDrag)
        .method("ObjectPointerUp", &Catcher::ObjectPointerUp)
        .sequence("OpenEye", &Catcher::OpenEye);
}

// ---- targets

void CleaningTarget::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _gamePlay2Manager = engine::find_object_of_type<GamePlay2Manager>();
    image = get_component<engine::Image>();
}

// The common ending of the laser and shower dirt; the bug and the eye water switch the same two
// objects themselves.
void CleaningTarget::showClean() {
    set_active(finishParticle, true);
    set_active(hint, false);
}

void CleaningTarget::setCollider(bool on) {
    if (auto* c = get_component<engine::BoxCollider2D>()) c->set_enabled(on);
}

void CleaningTarget::register_type() {
    engine::Registry::instance()
        .add<CleaningTarget>("eye.CleaningTarget")
        .field("finishParticle", &CleaningTarget::finishParticle)
        .field("hint", &CleaningTarget::hint);
}

void TweezerBug::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("Tweezer")) return;
    // Only the picture goes at once. The object lives 2 s longer, which leaves time for the finish
    // particle.
    if (image) image->set_enabled(false);
    set_active(finishParticle, true);
    if (_gamePlay2Manager) _gamePlay2Manager->BugRemoveCounter();
    // Keeps the same bug from being reported again during those 2 s.
    setCollider(false);
    engine::destroy(&game_object(), 2);
    set_active(hint, false);
    // Ends the drag as if the player had let go, so each bug needs a drag of its own.
    if (auto* tweezer = engine::find_object_of_type<Tweezer>()) tweezer->ObjectPointerUp();
}

void TweezerBug::register_type() {
    engine::Registry::instance().add<TweezerBug>("TweezerBug").base<CleaningTarget>();
}

// The base for dirt that fades under a tool. Enter and exit keep the touched flag, stay starts the
// fading and checks for the end, and the subclasses supply the tag, the size of a step and what
// happens at removal.
void FadingDirt::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag(toolTag_)) return;
    setTouched(true);
    entered();
}

void FadingDirt::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.compare_tag(toolTag_)) return;
    setTouched(false);
    exited();
}

// Each stay callback starts a further Fade, so the fades overlap and the steps come more often
// than once in 2 s. The removal test stands here and not in Fade, so dirt is removed while the
// tool is on it.
void FadingDirt::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.compare_tag(toolTag_)) return;
    stayed();
    start_sequence(Fade());
    if (gone()) removed();
}

engine::Sequence FadingDirt::Fade() {
    if (!touched()) co_return;
    // The touch is tested again only after a step, so a fade once begun lowers at least once: a
    // tool that leaves after 1 s still takes off one step at 2 s.
    do {
        co_await engine::Wait{2};
        lowerOnce();
    } while (touched());
}

void FadingDirt::register_type() {
    engine::Registry::instance().add<FadingDirt>("eye.FadingDirt").base<CleaningTarget>();
}

// Starts from the colour now shown, so a spot left half faded goes on from there at the next
// contact.
void LaserDirt::entered() {
    if (image) dirtColor = image->color();
}

// From full alpha this takes about 20 steps, since 20 * 0.05 = 1.
void LaserDirt::lowerOnce() {
    dirtColor.a -= 0.05f;
    if (image) image->set_color(dirtColor);
}

// Without an image the spot never counts as gone and so is never reported.
bool LaserDirt::gone() const {
    return image && image->color().a <= 0;
}

void LaserDirt::removed() {
    if (laserGO)
        if (auto* laser = laserGO->get_component<Laser>()) laser->TargetRemoved();
    canRemove = false;
    // Ends the contact, which keeps this spot from being reported a second time; the level needs
    // exactly 5 reports.
    setCollider(false);
    if (_gamePlay2Manager) _gamePlay2Manager->DirtRemoveCounter();
    showClean();
    sound(_soundController, &SoundController_Eye::PLAY_DoneEffectSound);
}

void LaserDirt::register_type() {
    engine::Registry::instance()
        .add<LaserDirt>("LaserDirt")
        .base<FadingDirt>()
        .field("laserGO", &LaserDirt::laserGO);
}

void ShowerDirt::entered() {
    engine::log_info("ShowrEnter");
}

void ShowerDirt::exited() {
    engine::log_info("ShowerExit");
}

void ShowerDirt::stayed() {
    engine::log_info("ShowerStay");
}

// The running value is kept in fadeAmount because cross_fade_alpha is given the alpha to reach,
// not a change. A step is 0.1, twice that of the laser dirt.
void ShowerDirt::lowerOnce() {
    fadeAmount -= 0.1f;
    if (image) image->cross_fade_alpha(fadeAmount, 0, true);
}

// There is one layer, so this single report completes the stage and moves the gate from 4 to 5,
// the tissue's turn.
void ShowerDirt::removed() {
    setCollider(false);
    if (_gamePlay2Manager) _gamePlay2Manager->ShowerDirtRemoveCounter();
    showClean();
    sound(_soundController, &SoundController_Eye::PLAY_DoneEffectSound);
}

void ShowerDirt::register_type() {
    engine::Registry::instance().add<ShowerDirt>("ShowerDirt").base<FadingDirt>();
}

// Wiping is counted by entries: each time the tissue comes onto the water takes off 0.05, and
// resting on it does nothing more. The player has to move it on and off.
void EyeWaterCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("Tissue")) return;
    engine::log_info("TissueEnter");
    sound(_soundController, &SoundController_Eye::PLAY_TissueWipingSound);
    if (fadeAmount > 0) {
        fadeAmount -= 0.05f;
        if (image) image->cross_fade_alpha(fadeAmount, 0, true);
    }
}

void EyeWaterCollider::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.compare_tag("Tissue")) return;
    engine::log_info("TissueExit");
    // The water counts as wiped below 0.6, not at 0. At 0.62, for example, one more entry gives
    // 0.57 and the exit that follows finishes the job.
    if (fadeAmount >= 0.6f) return;
    set_active(finishParticle, true);
    // Stops further wipes from reporting again; the level expects exactly one report.
    setCollider(false);
    sound(_soundController, &SoundController_Eye::PLAY_DoneEffectSound);
    // When the other three counts are complete, this report also ends the scene through
    // GamePlayEnd.
    if (_gamePlay2Manager) _gamePlay2Manager->EyeWaterRemoveCounter();
    engine::log_info("Done");
    set_active(hint, false);
}

void EyeWaterCollider::register_type() {
    engine::Registry::instance().add<EyeWaterCollider>("EyeWaterCollider").base<CleaningTarget>();
}

}  // namespace eye
