/*
 * Carries out the steps of the valve scene as a chain of dragged tools. A tool that reaches its
 * target usually locks itself, moves under that target, tweens into place and plays a timed
 * sequence, then goes back to the tray and enables the next number: spray 1, clip 2, scissor 3,
 * tweezer 4, patch 5, needle 6, while the dropper changes the scene. Tools used more than once
 * keep a flag or count and unlock themselves between uses. Waits are set slightly longer than the
 * tweens they cover, so the two must be changed together.
 */
#include "heart/valve/VALVE_Tool.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/valve/VALVE_Tools.h"

namespace heart {

using engine::EaseType;

namespace {

void set_image(engine::GameObject& go, bool on) {
    heart::need<engine::Image>(go).set_enabled(on);
}

void set_box(engine::GameObject& go, bool on) {
    heart::need<engine::BoxCollider2D>(go).set_enabled(on);
}

// Moves and turns together, 0.2 s, linear: how every valve tool settles on its target.
void settle(engine::GameObject& go, const engine::Vector3& at, float angle) {
    // The position and angle are local, so callers move the tool under its target before they call
    // this.
    heart::move_local(go, at, 0.2f, EaseType::Linear);
    heart::rotate_local_z(go, angle, 0.2f, EaseType::Linear);
}

}  // namespace

// ---- the shared pattern

VALVE_Tool::VALVE_Tool(const char* ownName, const char* target, bool movingPicture)
    : ownName_(ownName), movingPicture_(movingPicture) {
    targetName = target;
    pictureBackDelay = 0.26f;
}

void VALVE_Tool::Awake() {
    // Finds the parts itself, without calling the base Awake. The tool must still be in its tray
    // here, since its present parent is remembered as bottom_tray.
    trayPicture = get_component<engine::Image>();
    // A tool built without a moving picture gets null here, which the two picture methods below
    // test for.
    handPicture = movingPicture_ ? &heart::child(game_object(), 0) : nullptr;
    bottom_tray = &heart::parent(game_object());
    _sc = engine::find_object_of_type<SoundController>();
    _manager = engine::find_object_of_type<VALVE_Tools>();
}

bool VALVE_Tool::is_target(const engine::Collider2D& other) const {
    // The component reacts only on an object that bears the name given to its constructor, so
    // renaming the object in the scene disables its step.
    return name() == ownName_ && kit::DragTool::is_target(other);
}

void VALVE_Tool::show_hint() {
    _manager->ShowHint(0);
}

void VALVE_Tool::hide_hint() {
    _manager->DisbaleHint(0);
}

void VALVE_Tool::on_pick_up() {
    canMove = true;
    hideHandHint();
}

void VALVE_Tool::ShowHandPicture() {
    // With a single picture there is nothing to swap, and the call does nothing.
    if (handPicture) kit::DragTool::ShowHandPicture();
}

void VALVE_Tool::ShowTrayPicture() {
    if (handPicture) kit::DragTool::ShowTrayPicture();
}

void VALVE_Tool::settleOn(engine::GameObject& target) {
    // The lock and the disabled collider together keep the tool from being dragged or hitting its
    // target again while its sequence plays.
    lock();
    move_under(target);
    setColliderEnabled(false);
}

void VALVE_Tool::backToTray(float time) {
    // home is a place in the tray's space, so the tray must be the parent again before the glide
    // starts.
    move_under(*bottom_tray);
    heart::move_local(game_object(), home, time);
}

engine::Image& VALVE_Tool::ownImage() const {
    return heart::need<engine::Image>(game_object());
}

void VALVE_Tool::register_type() {
    engine::Registry::instance()
        .add<VALVE_Tool>("heart.VALVE_Tool")
        .base<HeartTool>()
        .field("canMove", &VALVE_Tool::canMove);
}

// ---- spray: three puffs on the valve

void VALVE_Spray::on_target(engine::Collider2D& other) {
    engine::GameObject& valve = other.game_object();
    settleOn(valve);
    settle(game_object(), {234, 83, 0}, 33);
    // Kept for SprayBack, which shows the finish particles on it.
    spray_Collider = &valve;
    start_sequence(SprayAnimation());
    _manager->DisbaleHint(0);
}

void VALVE_Spray::puff(bool sound) {
    heart::need<engine::Image>(*handPicture).sprite = movingSpraySprite_2;
    // The particle system sits on the first child of the hand picture.
    heart::need<engine::ParticleSystem>(heart::child(*handPicture, 0)).play();
    if (sound) _sc->PlaySpray();
}

engine::Sequence VALVE_Spray::SprayAnimation() {
    // Outlasts the 0.2 s settling, so the first puff comes from a bottle at rest.
    co_await engine::Wait{0.5f};
    for (int i = 0; i < 3; ++i) {
        // The first puff sounds at once; the second and third sound 0.2 s later, when the picture
        // changes back below.
        puff(i == 0);
        co_await engine::Wait{0.2f};
        heart::need<engine::Image>(*handPicture).sprite = movingSpraySprite_1;
        if (i > 0) _sc->PlaySpray();
        co_await engine::Wait{0.2f};
    }
    // Reached 1.7 s after the hit: 0.5 plus three rounds of 0.4.
    heart::rotate_local_z(game_object(), 0, 0.2f, EaseType::Linear);
    start_sequence(SprayBack());
}

engine::Sequence VALVE_Spray::SprayBack() {
    co_await engine::Wait{1};
    _sc->particlesEffect();
    _manager->PlayFinishParticles(spray_Collider.get());
    backToTray(0.3f);
    // The glide takes 0.3 s; the tray picture and the next tool wait until it is over.
    co_await engine::Wait{0.31f};
    ShowTrayPicture();
    _manager->EnableTool(1);
}

void VALVE_Spray::register_type() {
    engine::Registry::instance()
        .add<VALVE_Spray>("VALVE_Spray")
        .base<VALVE_Tool>()
        .field("movingSpraySprite_1", &VALVE_Spray::movingSpraySprite_1)
        .field("movingSpraySprite_2", &VALVE_Spray::movingSpraySprite_2)
        .sequence("SprayAnimation", &VALVE_Spray::SprayAnimation)
        .sequence("SprayBack", &VALVE_Spray::SprayBack);
}

// ---- clip: two clips with the same tool

void VALVE_Clip::on_target(engine::Collider2D&) {
    // Hiding the dragged clip as the attached one appears makes it look as if the same clip had
    // been left behind.
    ownImage().set_enabled(false);
    setColliderEnabled(false);
    // Despite its name, isFirstTime is false until the first clip is on. That pass does not lock
    // the tool, because EnableClip brings it back for the second.
    if (!isFirstTime) {
        isFirstTime = true;
        set_image(*attachedClips.at(0), true);
        start_sequence(EnableClip());
    } else {
        // The second clip ends the step: the tool stays hidden and locked. attachedClips therefore
        // needs entries 0 and 1.
        lock();
        set_image(*attachedClips.at(1), true);
        _manager->EnableTool(2);
    }
    _manager->DisbaleHint(0);
    _sc->PlayCollisionSound();
}

engine::Sequence VALVE_Clip::EnableClip() {
    // For half a second the tool is neither visible nor able to hit, which separates the two
    // placements.
    co_await engine::Wait{0.5f};
    ownImage().set_enabled(true);
    setColliderEnabled(true);
}

void VALVE_Clip::register_type() {
    engine::Registry::instance()
        .add<VALVE_Clip>("VALVE_Clip")
        .base<VALVE_Tool>()
        .field("attachedClips", &VALVE_Clip::attachedClips)
        .sequence("EnableClip", &VALVE_Clip::EnableClip);
}

// ---- scissor: two cuts

void VALVE_Scissor::on_target(engine::Collider2D& other) {
    engine::GameObject& valve = other.game_object();
    settleOn(valve);
    // The flag picks the pose and the number passed on: 1 for a cut after which the tool is used
    // again, 2 for the last.
    if (!isFirstTime) {
        isFirstTime = true;
        settle(game_object(), {185, 69, 0}, 66);
        start_sequence(ScissorAnimation(1));
    } else {
        settle(game_object(), {-147, -32, 0}, 229);
        start_sequence(ScissorAnimation(2));
    }
    // Set after the sequence has been started, but first read in moveBack, 2 s later.
    scissor_Collider = &valve;
    _manager->DisbaleHint(0);
    _sc->PlayCollisionSound();
}

void VALVE_Scissor::swingBlades(bool on) {
    // Both blades are children 0 and 1 of the hand picture, and each must carry a TweenRotation.
    for (int i = 0; i < 2; ++i)
        heart::need<engine::TweenRotation>(heart::child(*handPicture, i)).set_enabled(on);
}

engine::Sequence VALVE_Scissor::ScissorAnimation(int num) {
    co_await engine::Wait{0.5f};
    swingBlades(true);
    _sc->PlayScissorCuttingSound();
    // With the sound before the loop this gives four snips, and the blades swing for 1.0 s (3 x
    // 0.3 + 0.1).
    for (int i = 0; i < 3; ++i) {
        co_await engine::Wait{0.3f};
        _sc->PlayScissorCuttingSound();
    }
    co_await engine::Wait{0.1f};
    swingBlades(false);
    heart::rotate_local_z(game_object(), 0, 0.2f, EaseType::Linear);
    if (num == 1)
        start_sequence(MoveBackScissorTemp(1));
    else
        start_sequence(MoveBackScissor());
}

engine::Sequence VALVE_Scissor::moveBack(int num) {
    // Lets the 0.2 s turn back to 0 degrees finish before the tool leaves the valve.
    co_await engine::Wait{0.5f};
    _sc->particlesEffect();
    _manager->PlayFinishParticles(scissor_Collider.get());
    backToTray(0.3f);
    co_await engine::Wait{0.31f};
    // Runs before the next tool is enabled, so after the last cut the scissor already shows its
    // tray picture.
    ChangeImages(num);
    if (num == 2) _manager->EnableTool(3);
}

engine::Sequence VALVE_Scissor::MoveBackScissorTemp(int num) {
    return moveBack(num);
}

engine::Sequence VALVE_Scissor::MoveBackScissor() {
    return moveBack(2);
}

void VALVE_Scissor::ChangeImages(int num) {
    // Undoes settleOn's lock and disabled collider for the second cut. With 2 both stay in force,
    // and just the picture changes.
    if (num == 1) {
        game_object().set_tag("Move");
        setColliderEnabled(true);
    }
    ShowTrayPicture();
}

void VALVE_Scissor::register_type() {
    engine::Registry::instance()
        .add<VALVE_Scissor>("VALVE_Scissor")
        .base<VALVE_Tool>()
        .method("ChangeImages", &VALVE_Scissor::ChangeImages)
        .sequence("ScissorAnimation", &VALVE_Scissor::ScissorAnimation)
        .sequence("MoveBackScissorTemp", &VALVE_Scissor::MoveBackScissorTemp)
        .sequence("MoveBackScissor", &VALVE_Scissor::MoveBackScissor);
}

// ---- tweezer: lifts the valve out onto the side tray

void VALVE_Tweezer::BeginDrag() {
    // The "Respawn" tag means the tweezer is holding the valve. The base start of a drag is then
    // skipped.
    if (!compare_tag("Respawn")) VALVE_Tool::BeginDrag();
}

void VALVE_Tweezer::EndDrag() {
    // While it holds the valve, a drop glides to this waiting place instead of the tray.
    if (compare_tag("Respawn"))
        heart::move_local(game_object(), {113, 718, 0}, 0.25f);
    else
        VALVE_Tool::EndDrag();
}

bool VALVE_Tweezer::is_target(const engine::Collider2D& other) const {
    // Two targets serve two stages, so the single targetName of the base is not enough.
    return name() == "bottomTweezer" && (other.name() == "tweezerCollider" || other.name() == "sideTray");
}

void VALVE_Tweezer::on_target(engine::Collider2D& other) {
    engine::GameObject& grip = other.game_object();
    if (grip.name() == "tweezerCollider") {
        // No lock at this stage: the tool has to stay movable to carry the valve on to the side
        // tray.
        game_object().set_tag("Respawn");
        // The grip is switched off so that the valve is picked up once.
        set_box(grip, false);
        ownImage().sprite = tweezerSprite;
        // The valve's picture belongs to the grip's parent. It goes as the tweezer's sprite
        // changes, and emptyValve is shown in its place below.
        set_image(heart::parent(grip), false);
        heart::need<engine::TweenPosition>(*sideTray).set_enabled(true);
        set_image(*emptyValve, true);
        _manager->DisbaleHint(0);
        _sc->PlayTweezerPick();
        return;
    }
    lock();
    _sc->PlayMetalSound();
    setColliderEnabled(false);
    // As a child of the side tray the tweezer rides out with it when MoveOutTray reverses the
    // tray's tween.
    move_under(*sideTray);
    set_image(heart::child(*sideTray, 0), false);
    settle(game_object(), {-56, 92, 0}, 234);
    start_sequence(MoveOutTray());
    _sc->PlayMetalSound();
}

engine::Sequence VALVE_Tweezer::MoveOutTray() {
    // Leaves the 0.2 s settling time to finish before the tray moves.
    co_await engine::Wait{0.8f};
    heart::need<engine::TweenPosition>(*sideTray).play_reverse();
    _manager->EnableTool(4);
}

void VALVE_Tweezer::register_type() {
    engine::Registry::instance()
        .add<VALVE_Tweezer>("VALVE_Tweezer")
        .base<VALVE_Tool>()
        .field("tweezerSprite", &VALVE_Tweezer::tweezerSprite)
        .field("sideTray", &VALVE_Tweezer::sideTray)
        .field("emptyValve", &VALVE_Tweezer::emptyValve)
        .sequence("MoveOutTray", &VALVE_Tweezer::MoveOutTray);
}

// ---- patch: the new valve, set in the empty seat

void VALVE_Patti::on_target(engine::Collider2D&) {
    setColliderEnabled(false);
    // A box on the hand picture is optional, but the hand picture itself is required.
    if (auto* box = handPicture->get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    lock();
    // The patch stays here as the new valve, which is why this step has no return to the tray.
    move_under(*emptyValve);
    // 357 degrees is a tilt of -3.
    settle(game_object(), {3.1f, 1.6f, 0}, 357);
    _manager->DisbaleHint(0);
    // No sequence follows, so the next tool is enabled at once while the patch is still settling.
    _manager->EnableTool(5);
    set_image(*attachedClips.at(0), false);
    set_image(*attachedClips.at(1), false);
    _sc->PlayCollisionSound();
}

void VALVE_Patti::register_type() {
    engine::Registry::instance()
        .add<VALVE_Patti>("VALVE_Patti")
        .base<VALVE_Tool>()
        .field("emptyValve", &VALVE_Patti::emptyValve)
        .field("attachedClips", &VALVE_Patti::attachedClips);
}

// ---- needle: five stitches in any order

bool VALVE_Stitch::is_target(const engine::Collider2D& other) const {
    const std::string& n = other.name();
    // "stitch3" passes; "stitch6" fails on its digit and "stitch12" on its length. The length test
    // comes first, so n[6] exists when it is read.
    return name() == "needle" && n.size() == 7 && n.starts_with("stitch") && n[6] >= '1' && n[6] <= '5';
}

void VALVE_Stitch::show_hint() {
    ownImage().set_enabled(true);
    for (auto& h : stitchHints)
        h->set_active(true);
}

void VALVE_Stitch::hide_hint() {
    for (auto& h : stitchHints)
        h->set_active(false);
}

void VALVE_Stitch::set_pulse(bool on) {
    heart::need<engine::TweenScale>(heart::child(game_object(), 0)).set_enabled(on);
}

void VALVE_Stitch::EndDrag() {
    // Between stitches the needle hangs under the stitch it sewed last; a drop that sews nothing puts it
    // back in the tray, not at its tray place read in that stitch's space.
    if (may_let_go() && transform().parent() != &bottom_tray->transform()) move_under(*bottom_tray);
    VALVE_Tool::EndDrag();
}

void VALVE_Stitch::on_target(engine::Collider2D& other) {
    engine::GameObject& stitch = other.game_object();
    // A sewn stitch cannot be hit again, so five counts mean five different stitches.
    set_box(stitch, false);
    setColliderEnabled(false);
    lock();
    // The mark on the stitch's first child goes now; the stitch's own picture appears once the
    // needle has turned.
    set_image(heart::child(stitch, 0), false);
    move_under(stitch);
    heart::move_local(game_object(), {59, 31, 0}, 0.2f, EaseType::Linear);
    start_sequence(SewAnimation(&stitch));
    _sc->PlayStitchesSound();
}

engine::Sequence VALVE_Stitch::SewAnimation(engine::GameObject* stitch) {
    // Covers the 0.2 s glide to the stitch, so the needle turns in place.
    co_await engine::Wait{0.2f};
    ++sewCount;
    auto& sew = heart::need<engine::TweenRotation>(game_object());
    sew.set_enabled(true);
    co_await engine::Wait{0.3f};
    sew.set_enabled(false);
    set_image(*stitch, true);
    co_await engine::Wait{0.2f};
    // Counts 1 to 4 unlock the needle where it is, 0.7 s after the hit; the fifth leaves it locked
    // and sends it back.
    if (sewCount < 5) {
        game_object().set_tag("Move");
        setColliderEnabled(true);
    } else {
        start_sequence(NeedleMoveBack());
    }
}

engine::Sequence VALVE_Stitch::NeedleMoveBack() {
    // The last stitch's drag ends unheard (the needle is locked by then): its hints go now.
    hide_hint();
    co_await engine::Wait{0.5f};
    _sc->particlesEffect();
    backToTray(0.25f);
    // Just past the 0.25 s glide, so the dropper comes when the needle is in the tray.
    co_await engine::Wait{0.26f};
    _manager->EnableTool(6);
}

void VALVE_Stitch::register_type() {
    engine::Registry::instance()
        .add<VALVE_Stitch>("VALVE_Stitch")
        .base<VALVE_Tool>()
        .field("stitchHints", &VALVE_Stitch::stitchHints)
        .sequence("SewAnimation", &VALVE_Stitch::SewAnimation)
        .sequence("NeedleMoveBack", &VALVE_Stitch::NeedleMoveBack);
}

// ---- dropper: one drop on the new valve ends the popup

VALVE_Dropper::VALVE_Dropper() : VALVE_Tool("dropper", "damagedValve", false) {
    returnEase = EaseType::Linear;
}

void VALVE_Dropper::on_pick_up() {
    VALVE_Tool::on_pick_up();
    ownImage().set_enabled(true);
    // The tray itself has two pictures: this one while the dropper is out, the other when
    // ShowTrayPicture puts it back.
    heart::need<engine::Image>(*bottom_tray).sprite = dropperTrayImg_Sprite1;
}

void VALVE_Dropper::set_pulse(bool on) {
    heart::need<engine::TweenScale>(*bottom_tray).set_enabled(on);
}

void VALVE_Dropper::ShowTrayPicture() {
    heart::need<engine::Image>(*bottom_tray).sprite = dropperTrayImg_Sprite2;
}

void VALVE_Dropper::on_target(engine::Collider2D& other) {
    // Opens PointerDown, which ignores presses until the dropper has reached its target.
    isReady = true;
    setColliderEnabled(false);
    lock();
    move_under(other.game_object());
    settle(game_object(), {151, 98, 0}, 286);
    _manager->DisbaleHint(0);
}

void VALVE_Dropper::PointerDown(engine::GameObject* image) {
    // isPressed is not reset in this class, so one press gives one drop and later ones are
    // ignored. A null image is ignored too and does not use up the press.
    if (!isReady || isPressed || !image) return;
    isPressed = true;
    // The drop is the image's first child and needs both an Image and a TweenPosition.
    engine::GameObject& drop = heart::child(*image, 0);
    set_image(drop, true);
    heart::need<engine::TweenPosition>(drop).set_enabled(true);
    start_sequence(HideDrop(image));
}

engine::Sequence VALVE_Dropper::HideDrop(engine::GameObject* image) {
    // The drop has 0.8 s for its movement before it is hidden.
    co_await engine::Wait{0.8f};
    set_image(heart::child(*image, 0), false);
    heart::rotate_local_z(game_object(), 0, 0.2f, EaseType::Linear);
    start_sequence(DropprMoveBack());
}

engine::Sequence VALVE_Dropper::DropprMoveBack() {
    _sc->particlesEffect();
    // Also lets the 0.2 s turn from HideDrop end before the dropper leaves; the scene changes 1.56
    // s after the press (0.8 + 0.5 + 0.26).
    co_await engine::Wait{0.5f};
    backToTray(0.25f);
    co_await engine::Wait{0.26f};
    _manager->ChangeScene();
}

void VALVE_Dropper::register_type() {
    engine::Registry::instance()
        .add<VALVE_Dropper>("VALVE_Dropper")
        .base<VALVE_Tool>()
        .field("dropperTrayImg_Sprite1", &VALVE_Dropper::dropperTrayImg_Sprite1)
        .field("dropperTrayImg_Sprite2", &VALVE_Dropper::dropperTrayImg_Sprite2)
        .method("PointerDown", &VALVE_Dropper::PointerDown)
        .sequence("HideDrop", &VALVE_Dropper::HideDrop)
        .sequence("DropprMoveBack", &VALVE_Dropper::DropprMoveBack);
}

// ---- free objects

VALVE_TouchTools::VALVE_TouchTools(bool twoPictures) : twoPictures_(twoPictures) {
    followOffset = {-150, 150};
    lockedTag = "Untagged";
    pictureBackDelay = 0.23f;
}

void VALVE_TouchTools::Awake() {
    // The tool's own image is recorded as the tray picture just for the two-picture kind.
    // handPicture stays null in both, and VALVE_TouchTools2 switches its child's image itself.
    trayPicture = twoPictures_ ? get_component<engine::Image>() : nullptr;
    handPicture = nullptr;
}

void VALVE_TouchTools::register_type() {
    // home and ShowTrayPicture are registered under other names, returnPosition and ChangeImages,
    // so look-ups by string must use those. ShowTrayPicture is virtual, so a call through
    // ChangeImages reaches the override in VALVE_TouchTools2.
    engine::Registry::instance()
        .add<VALVE_TouchTools>("heart.VALVE_TouchTools")
        .base<kit::DragTool>()
        .field<engine::Vector3>("returnPosition", &VALVE_TouchTools::home)
        .field("GameManager", &VALVE_TouchTools::GameManager)
        .method<void>("ChangeImages", &VALVE_TouchTools::ShowTrayPicture);
}

void VALVE_TouchTools1::register_type() {
    engine::Registry::instance().add<VALVE_TouchTools1>("VALVE_TouchTools1").base<VALVE_TouchTools>();
}

void VALVE_TouchTools2::showHand(bool on) {
    // The object's own image and its first child's are switched in opposite directions, so one of
    // the two is visible.
    heart::need<engine::Image>(game_object()).set_enabled(!on);
    heart::need<engine::Image>(heart::child(game_object(), 0)).set_enabled(on);
}

void VALVE_TouchTools2::ShowHandPicture() {
    showHand(true);
}

void VALVE_TouchTools2::ShowTrayPicture() {
    showHand(false);
}

void VALVE_TouchTools2::register_type() {
    engine::Registry::instance().add<VALVE_TouchTools2>("VALVE_TouchTools2").base<VALVE_TouchTools>();
}

}  // namespace heart
