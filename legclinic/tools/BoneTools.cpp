/*
 * Carries the bone stage of a leg operation from the X-ray sweep to the end of the level. Tools
 * react to trigger contacts, switch off colliders so that a contact counts once, and leave the
 * slower steps to sequences built from timed waits. Each step counts finished pieces, and the one
 * that reaches its total retires the tool and hands over to the next. Objects also reach one
 * another through messages sent by method name, so those names must stay in step with the strings
 * given at registration. The waits mirror the lengths of the slides they follow, so the two must
 * be changed together.
 */
#include "legclinic/tools/BoneTools.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Image.h"
#include "legclinic/frame/Fade.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/tools/Targets.h"

namespace FootSurgery_Module {

using engine::Vector3;

namespace {
// Slides along x only: y and z are read from the current local position, so a call made during
// another slide keeps whatever height the object has at that moment.
void set_x_local(engine::GameObject& o, float x, float time) {
    Vector3 p = o.transform().local_position();
    move_local(o, {x, p.y, p.z}, time);
}

// Empty references in the list are skipped, so a list with gaps still switches its remaining
// objects.
void show_all(std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (auto& o : objects)
        if (o) o->set_active(on);
}
}  // namespace

// ---- X-ray

void XRayToolScript::on_contact(engine::GameObject& target) {
    // Not drawn, but kept where it lies: the view calls it back when the sweep ends.
    if (auto* own = get_component<engine::Image>()) own->set_enabled(false);
    if (xRayDirt) xRayDirt->set_active(true);
    lockOn(target, {.onTop = true, .under = true, .stays = true});
}

void XRayToolScript::EnableBreakPanel() {
    start_sequence(EnableBreakPanelRoutine());
}

// The half second gives the fade-in time to run before the panel is swapped in. A missing fade or
// panel is skipped, but the waiting time stays the same.
engine::Sequence XRayToolScript::EnableBreakPanelRoutine() {
    if (Fade::_instance) Fade::_instance->FadeInFast();
    co_await engine::Wait{0.5f};
    if (boneBreakPanel) boneBreakPanel->set_active(true);
    // This comes after the last wait, so nothing in the sequence has to be resumed once the object
    // is off; the fade-out below still runs in the same step.
    game_object().set_active(false);
    if (Fade::_instance) Fade::_instance->FadeOutFast();
}

void XRayToolScript::register_type() {
    engine::Registry::instance()
        .add<XRayToolScript>("FootSurgery_Module.XRayToolScript")
        .base<LegTool>()
        .field("xRayDirt", &XRayToolScript::xRayDirt)
        .field("boneBreakPanel", &XRayToolScript::boneBreakPanel)
        .method("EnableBreakPanel", &XRayToolScript::EnableBreakPanel);
}

void XRayToolSupportScript::Start() {
    start_sequence(DoXRay());
}

// Visits the positions in order, three seconds each, then waits one more second before calling the
// tool. Four positions therefore take 4 * 3 + 1 = 13 seconds. With no positions the loop is
// skipped, and the tool is still called after one second.
engine::Sequence XRayToolSupportScript::DoXRay() {
    leg_sound(LegSound::XRay);
    const size_t n = TweenPositions.size();
    for (size_t i = 0; i < n; ++i) {
        move_local(game_object(), TweenPositions[i], 3);
        co_await engine::Wait{3};
        // The hint appears after the last but one position and is asked for again after the last.
        // With four positions that is i = 2 and i = 3, while the buzzer sounds at i = 3 alone.
        // With a single position both happen at i = 0.
        if (i + 2 >= n) EnableCircleHint();
        if (i + 1 == n) leg_sound(LegSound::Buzzer);
    }
    co_await engine::Wait{1};
    // The call goes out by name while this object is still active. The default name,
    // EnableBreakPanel, is one that XRayToolScript registers, so renaming that method means
    // changing the default and any stored value too.
    if (thisTool && !functionToCallFromTool.empty()) thisTool->send_message(functionToCallFromTool);
    game_object().set_active(false);
    leg_sound_stop(LegSound::XRay);
}

void XRayToolSupportScript::EnableCircleHint() {
    if (circleHint) circleHint->set_active(true);
}

void XRayToolSupportScript::register_type() {
    engine::Registry::instance()
        .add<XRayToolSupportScript>("FootSurgery_Module.XRayToolSupportScript")
        .field("TweenPositions", &XRayToolSupportScript::TweenPositions)
        .field("circleHint", &XRayToolSupportScript::circleHint)
        .field("thisTool", &XRayToolSupportScript::thisTool)
        .field("functionToCallFromTool", &XRayToolSupportScript::functionToCallFromTool)
        .method("EnableCircleHint", &XRayToolSupportScript::EnableCircleHint)
        .sequence("DoXRay", &XRayToolSupportScript::DoXRay);
}

void XRayPositionController::Start() {
    // The starting position replaces any value the registered field held before.
    myActualPosition = transform().position();
}

void XRayPositionController::LateUpdate() {
    // Written again on every late update, so that movement a parent made earlier in the frame is
    // undone in world space.
    transform().set_position(myActualPosition);
}

void XRayPositionController::register_type() {
    engine::Registry::instance()
        .add<XRayPositionController>("FootSurgery_Module.XRayPositionController")
        .field("myActualPosition", &XRayPositionController::myActualPosition);
}

void BoneBreakPanelScript::EnableBoneBreakPanel() {
    game_object().set_active(true);
}

// Runs the end of the level in 0.5 + 1 + 0.3 = 1.8 seconds: first the completion effect, then the
// panel vanishes, then the level is reported complete. The screwdriver starts it by name after its
// last screw.
engine::Sequence BoneBreakPanelScript::DisableBoneBreakPanel() {
    co_await engine::Wait{0.5f};
    if (auto* manager = GamePlayManager::first()) manager->PlayLevelComplete();
    co_await engine::Wait{1};
    // Scaled away, not switched off: this sequence still has the level end to run.
    transform().set_local_scale({0, 0, 0});
    co_await engine::Wait{0.3f};
    if (ManagerLegsSwipe::_instance) ManagerLegsSwipe::_instance->LevelComplete(true);
}

void BoneBreakPanelScript::register_type() {
    engine::Registry::instance()
        .add<BoneBreakPanelScript>("FootSurgery_Module.BoneBreakPanelScript")
        .method("EnableBoneBreakPanel", &BoneBreakPanelScript::EnableBoneBreakPanel)
        .sequence("DisableBoneBreakPanel", &BoneBreakPanelScript::DisableBoneBreakPanel);
}

// ---- bone tweezers

void BoneTweezerToolScript::jaw(float angle) {
    if (GO_TweezerHandle) turn_local(*GO_TweezerHandle, angle, 0.1f);
}

// Shared by both phases: broken is true for a piece to be removed and false for a clean one to be
// attached. Only a broken piece plays the sound and brings up the tray; both kinds close the jaw
// and mark the tool as loaded.
void BoneTweezerToolScript::pick(engine::GameObject& piece, bool broken) {
    auto* mine = dynamic_cast<engine::BoxCollider2D*>(ownCollider());
    auto* theirs = piece.get_component<engine::BoxCollider2D>();
    // The tool takes over the size of the piece's collider, so that the loaded tool meets the tray
    // or the attach spot with the extent of what it carries. If either collider is not a box, the
    // size stays as it was.
    if (mine && theirs) mine->set_size(theirs->size());
    if (broken) {
        leg_sound(LegSound::BoneTweezer);
        if (handPlate) handPlate->set_active(true);
    }
    hasDirt_ = true;
    // A broken piece starts pulsing as soon as it is picked; a clean one waits until it is
    // attached.
    if (broken && hasToEnableTweenOnTrigger) {
        if (auto* pulse = piece.get_component<engine::TweenScale>()) pulse->set_enabled(true);
        hint_off(piece);
    }
    jaw(rotationToPickDirt);
    // The parent is changed before the move, because dirtPositionOnTool is a local position under
    // the moving tweezers. Without that object the piece stays where it is, though the tool still
    // counts as loaded.
    if (movingBoneTweezer) {
        piece.transform().set_parent(&movingBoneTweezer->transform(), true);
        piece.transform().set_as_first_sibling();
        move_local(piece, dirtPositionOnTool, 0.5f);
    }
    controller().isOnDirt = true;
}

// Works as a small state machine over the tag touched and hasDirt_. An empty tool can pick up a
// broken or a clean piece, and a loaded one can drop it on the tray or, once isPickingDirts_ is
// set, attach it. An empty tag name matches nothing, and contacts before the controller has begun
// are ignored.
void BoneTweezerToolScript::OnTriggerEnter2D(engine::Collider2D& other) {
    MoveTool_Controller& c = controller();
    if (!c.isBegin) return;
    engine::GameObject& o = other.game_object();
    if (!dirtTag.empty() && o.compare_tag(dirtTag) && !hasDirt_) {
        pick(o, true);
    } else if (!plateTag.empty() && o.compare_tag(plateTag) && hasDirt_) {
        jaw(rotationToLeaveDirt);
        // Collider and movement are stopped before the load is cleared, so that the emptied tool
        // cannot pick something else up on the tray while RemovalStep sends it back.
        ownColliderOff();
        c.canMove = false;
        c.isOnDirt = false;
        hasDirt_ = false;
        if (!isPickingDirts_) start_sequence(RemovalStep(&o));
    } else if (!cleanTag.empty() && o.compare_tag(cleanTag) && !hasDirt_) {
        pick(o, false);
        // Remembered because the later contact is with the attach spot, and the pulse has to start
        // on the piece itself.
        cleanBone = &o;
    } else if (!attachTag.empty() && o.compare_tag(attachTag) && hasDirt_ && isPickingDirts_) {
        if (hasToEnableTweenOnTrigger && cleanBone)
            if (auto* pulse = cleanBone->get_component<engine::TweenScale>()) pulse->set_enabled(true);
        jaw(rotationToLeaveDirt);
        hasDirt_ = false;
        start_sequence(AttachStep());
    }
}

// Counts one piece dropped on the tray. The tray is held as a reference across the wait and tested
// before use.
engine::Sequence BoneTweezerToolScript::RemovalStep(engine::GameObject* tray) {
    engine::Ref<engine::GameObject> plate = tray;
    controller().MoveBack();
    ++dirtstoRemoveCount_;
    co_await engine::Wait{1};
    // Reaching the total opens the attach phase. With a total of 3, the first two calls end here
    // without effect, and the third sets isPickingDirts_ and turns off the tray's collider, so the
    // tray takes no further drops.
    if (dirtstoRemoveCount_ >= numberOfDirtsToRemove) {
        leg_reaction(LegMood::Happy);
        isPickingDirts_ = true;
        if (plate) collider_off(*plate);
    }
}

// Counts one attached piece and retires the tool after the last. With numberOfDirtsToAttach at 2,
// the first call ends after its one-second wait, and the second goes on to the happy reaction, the
// hand-over and the tray's exit.
engine::Sequence BoneTweezerToolScript::AttachStep() {
    MoveTool_Controller& c = controller();
    ++dirtstoAttachCount_;
    jaw(rotationToLeaveDirt);
    co_await engine::Wait{1};
    if (dirtstoAttachCount_ < numberOfDirtsToAttach) co_return;
    leg_reaction(LegMood::Happy);
    c.MoveBack();
    c.ToolIsOver();
    co_await engine::Wait{1};
    c.MoveOut();
    handOverIn(0.3f);
    MoveTrayOut();
}

// Does nothing at all without a tray: the pieces in dirtToMoveOut then stay as they are too.
void BoneTweezerToolScript::MoveTrayOut() {
    if (!handPlate) return;
    set_x_local(*handPlate, -500, 0.2f);
    if (hasToDisableDirtOnMoveOut) DisableDirt();
    // The delay equals the slide time above. A shorter one would have MoveIn start a second move
    // while the tray is still on its way out.
    start_sequence(TrayMessageAfter(0.2f));
}

// MoveIn is sent by name, and HandPlateScript registers a method of that name. A tray carrying
// that script then slides to its own trayMoveInPosition, not to the one stored in this tool.
engine::Sequence BoneTweezerToolScript::TrayMessageAfter(float time) {
    engine::Ref<engine::GameObject> tray = handPlate;
    co_await engine::Wait{time};
    if (tray) tray->send_message("MoveIn");
}

// After this slide the tray also gets the MoveIn message, so a HandPlateScript on it has the last
// word on where it rests.
void BoneTweezerToolScript::MoveTrayIn() {
    if (!handPlate) return;
    move_local(*handPlate, trayMoveInPosition, 0.2f);
    if (hasToEnableCleanDirtOnMoveIn) EnableCleanDirt();
    start_sequence(TrayMessageAfter(0.2f));
}

void BoneTweezerToolScript::DisableDirt() {
    show_all(dirtToMoveOut, false);
}

void BoneTweezerToolScript::EnableCleanDirt() {
    show_all(dirtToMoveIn, true);
}

void BoneTweezerToolScript::register_type() {
    using T = BoneTweezerToolScript;
    engine::Registry::instance()
        .add<T>("FootSurgery_Module.BoneTweezerToolScript")
        .base<LegTool>()
        .field("dirtTag", &T::dirtTag)
        .non_empty()
        .field("plateTag", &T::plateTag)
        .non_empty()
        .field("cleanTag", &T::cleanTag)
        .non_empty()
        .field("attachTag", &T::attachTag)
        .non_empty()
        .field("GO_TweezerHandle", &T::GO_TweezerHandle)
        .field("handPlate", &T::handPlate)
        .field("dirtToMoveOut", &T::dirtToMoveOut)
        .field("dirtToMoveIn", &T::dirtToMoveIn)
        .field("movingBoneTweezer", &T::movingBoneTweezer)
        .field("numberOfDirtsToAttach", &T::numberOfDirtsToAttach)
        .range(0, 10)
        .field("rotationToPickDirt", &T::rotationToPickDirt)
        .field("rotationToLeaveDirt", &T::rotationToLeaveDirt)
        .field("hasToEnableCleanDirtOnMoveIn", &T::hasToEnableCleanDirtOnMoveIn)
        .field("hasToDisableDirtOnMoveOut", &T::hasToDisableDirtOnMoveOut)
        .field("hasToEnableTweenOnTrigger", &T::hasToEnableTweenOnTrigger)
        .field("trayMoveInPosition", &T::trayMoveInPosition)
        .field("dirtPositionOnTool", &T::dirtPositionOnTool)
        .method("MoveTrayOut", &T::MoveTrayOut)
        .method("MoveTrayIn", &T::MoveTrayIn)
        .method("DisableDirt", &T::DisableDirt)
        .method("EnableCleanDirt", &T::EnableCleanDirt);
}

// ---- tray

void HandPlateScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (tagtoCheck.empty() || !other.compare_tag(tagtoCheck)) return;
    // Turning off the piece's collider keeps it from being counted twice if it leaves the tray and
    // touches it again.
    other.set_enabled(false);
    ++dirtCount_;
    // The total is tested only on contact, so a total of 0 acts like 1: the first piece starts the
    // exit. With 3, the first two pieces only raise the count.
    if (dirtCount_ >= totalDirtsToCollect) start_sequence(CountStep());
}

engine::Sequence HandPlateScript::CountStep() {
    co_await engine::Wait{0.5f};
    MoveOut();
}

// Starts the slide and the return together; BackIn waits the same 0.5 seconds, so the tray turns
// round just as it arrives. The pieces in dirtToMoveOut disappear at the start of the slide, not
// at its end.
void HandPlateScript::MoveOut() {
    set_x_local(game_object(), -500, 0.5f);
    if (hasToDisableDirtOnMoveOut) DisableDirt();
    start_sequence(BackIn());
}

engine::Sequence HandPlateScript::BackIn() {
    co_await engine::Wait{0.5f};
    MoveIn();
}

// Clean pieces are switched on as the tray starts back, so they come into view with it. This is
// also the entry the tweezers reach by message, with no count involved.
void HandPlateScript::MoveIn() {
    move_local(game_object(), trayMoveInPosition, 0.5f);
    if (hasToEnableCleanDirtOnMoveIn) EnableCleanDirt();
}

void HandPlateScript::DisableDirt() {
    show_all(dirtToMoveOut, false);
}

void HandPlateScript::EnableCleanDirt() {
    show_all(dirtToMoveIn, true);
}

void HandPlateScript::register_type() {
    using T = HandPlateScript;
    engine::Registry::instance()
        .add<T>("FootSurgery_Module.HandPlateScript")
        .field("tagtoCheck", &T::tagtoCheck)
        .non_empty()
        .field("totalDirtsToCollect", &T::totalDirtsToCollect)
        .range(0, 10)
        .field("trayMoveInPosition", &T::trayMoveInPosition)
        .field("hasToEnableCleanDirtOnMoveIn", &T::hasToEnableCleanDirtOnMoveIn)
        .field("hasToDisableDirtOnMoveOut", &T::hasToDisableDirtOnMoveOut)
        .field("dirtToMoveOut", &T::dirtToMoveOut)
        .field("dirtToMoveIn", &T::dirtToMoveIn)
        .method("MoveOut", &T::MoveOut)
        .method("MoveIn", &T::MoveIn)
        .method("DisableDirt", &T::DisableDirt)
        .method("EnableCleanDirt", &T::EnableCleanDirt);
}

// ---- pieces

void BrokenBoneScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (tagtoCheck.empty() || !other.compare_tag(tagtoCheck)) return;
    // Switched off first, so that the bone cannot attach itself again to another object with the
    // same tag.
    if (auto* own = get_component<engine::Collider2D>()) own->set_enabled(false);
    // The new parent must be set before Settle, whose target position and rotation are local and
    // so refer to the object touched.
    transform().set_parent(&other.transform(), true);
    start_sequence(Settle());
}

// Turning and moving run side by side for half a second. The sound follows three seconds after
// they start, long after the bone has come to rest.
engine::Sequence BrokenBoneScript::Settle() {
    turn_local(game_object(), rotationAfterTrigger, 0.5f);
    move_local(game_object(), positionAfterTrigger, 0.5f);
    co_await engine::Wait{3};
    leg_sound(LegSound::BoneTweezer);
}

void BrokenBoneScript::register_type() {
    engine::Registry::instance()
        .add<BrokenBoneScript>("FootSurgery_Module.BrokenBoneScript")
        .field("tagtoCheck", &BrokenBoneScript::tagtoCheck)
        .non_empty()
        .field("positionAfterTrigger", &BrokenBoneScript::positionAfterTrigger)
        .field("rotationAfterTrigger", &BrokenBoneScript::rotationAfterTrigger);
}

// ---- plate

void BonePlateScript::on_contact(engine::GameObject& target) {
    // Both colliders go off before the plate is placed, so one drop cannot trigger the contact
    // twice.
    collider_off(target);
    ownColliderOff();
    controller().canMove = false;
    // The hand-over is a delayed call: it comes although the plate is hidden now.
    handOverIn(0.3f);
    game_object().set_active(false);
    // The plate that stays visible belongs to the target, not to this tool. A target without the
    // support script shows none, but the hand-over still comes.
    if (auto* place = target.get_component<BonePlateSupportScript>()) place->EnablePlate();
    hint_off(target);
}

void BonePlateScript::register_type() {
    engine::Registry::instance().add<BonePlateScript>("FootSurgery_Module.BonePlateScript").base<LegTool>();
}

// ---- screws

void ScrewScript::Start() {
    // The base start runs first, then the shared count is cleared. All screws of a panel must
    // therefore have started before the first is placed: one starting after two were counted would
    // put the count back to 0.
    LegTool::Start();
    dirtCount_ = 0;
}

void ScrewScript::on_contact(engine::GameObject& target) {
    on_top(target);
    collider_off(target);
    ownColliderOff();
    controller().canMove = false;
    hint_off(target);
    if (GO_screwSprite) GO_screwSprite->set_active(false);
    // The screw seen in the hole is the target's own, switched on in the same step that hides the
    // carried sprite, so the two swap without a gap.
    if (auto* hole = target.get_component<ScrewSupportScript>()) hole->EnableScrew();
    start_sequence(ScrewStep());
}

// Finishes one placed screw and, for the one that completes the total, the whole tool. With a
// total of 4, the first three stop after bringing their sprite object back, and the fourth goes on
// to move the holder out and hand over.
engine::Sequence ScrewScript::ScrewStep() {
    MoveTool_Controller& c = controller();
    co_await engine::Wait{0.5f};
    // Shrunk to nothing instead of switched off, because the count and the ending are still to run
    // in this sequence.
    transform().set_local_scale({0, 0, 0});
    co_await engine::Wait{1};
    c.isNotMoving();
    // Counted 1.5 seconds after contact, not at the drop, so the screw whose sequence gets here
    // last is the one that ends the step.
    ++dirtCount_;
    if (dirtCount_ < numberOfDirtsToRemove) {
        co_await engine::Wait{0.2f};
        if (GO_screwSprite) GO_screwSprite->set_active(true);
        co_return;
    }
    co_await engine::Wait{1};
    c.ToolIsOver();
    MoveOut();
    handOverIn(0);
    co_await engine::Wait{0.3f};
    // Switching off is safe for the sequence only here, as its last action; the 0.3 seconds before
    // it leave time for the exit.
    game_object().set_active(false);
}

void ScrewScript::MoveOut() {
    holderOut();
}

void ScrewScript::register_type() {
    engine::Registry::instance()
        .add<ScrewScript>("FootSurgery_Module.ScrewScript")
        .base<LegTool>()
        .field("GO_screwSprite", &ScrewScript::GO_screwSprite)
        .method("MoveOut", &ScrewScript::MoveOut)
        .sequence("ScrewStep", &ScrewScript::ScrewStep);
}

// ---- screwdriver

void ScrewDriverToolScript::on_contact(engine::GameObject& target) {
    // Switched on for the driving time only; DrivingStep looks up the same object again and
    // switches it off.
    if (engine::GameObject* head = dirtOf(target)) head->set_active(true);
    lockOn(target, {.onTop = false, .under = true, .stays = true});
    leg_sound(LegSound::ScrewDriver);
    leg_reaction(LegMood::Sad);
    placeOn(target);
    start_sequence(DrivingStep(&target));
}

// Drives one screw for a second, sends the tool back and counts. After the last screw it closes
// the panel by message, which starts the end of the level, and shows the bandage.
engine::Sequence ScrewDriverToolScript::DrivingStep(engine::GameObject* target) {
    engine::Ref<engine::GameObject> screw = target;
    MoveTool_Controller& c = controller();
    co_await engine::Wait{1};
    leg_sound_stop(LegSound::ScrewDriver);
    if (screw)
        if (engine::GameObject* head = dirtOf(*screw)) head->set_active(false);
    c.MoveBack();
    // Counted before the second wait and kept in a local, so the decision below belongs to this
    // screw whatever happens during that second.
    bool last = countOne();
    co_await engine::Wait{1};
    if (!last) co_return;
    leg_reaction("");
    leg_sound(LegSound::GoodJob);
    c.ToolIsOver();
    c.MoveOut();
    if (thisPanel) thisPanel->send_message("DisableBoneBreakPanel");
    if (boneBandage) boneBandage->set_active(true);
}

void ScrewDriverToolScript::register_type() {
    engine::Registry::instance()
        .add<ScrewDriverToolScript>("FootSurgery_Module.ScrewDriverToolScript")
        .base<LegTool>()
        .field("thisPanel", &ScrewDriverToolScript::thisPanel)
        .field("boneBandage", &ScrewDriverToolScript::boneBandage);
}

// ---- clamp tweezers

void BoneTweezerToolScript_2::on_contact(engine::GameObject& target) {
    leg_sound(LegSound::BoneTweezer);
    collider_off(target);
    on_top(target);
    putUnder(target);
    ownColliderOff();
    hint_off(target);
    placeOn(target);
    controller().canMove = false;
    // TreatBone takes no argument and reads the bone from this member, so it must be set before
    // the sequence starts.
    thisBone_ = &target;
    start_sequence(TreatBone());
}

// Lends the clamp to the bone while it is being set, then takes it back. The clamp is taken to be
// the tool's first child, so the order of the children matters.
engine::Sequence BoneTweezerToolScript_2::TreatBone() {
    engine::Transform* first = transform().get_child(0);
    clamp_ = first ? &first->game_object() : nullptr;
    BoneSupportScript* bone = thisBone_ ? thisBone_->get_component<BoneSupportScript>() : nullptr;
    if (clamp_ && thisBone_) {
        clamp_->transform().set_parent(&thisBone_->transform(), true);
        clamp_->transform().set_as_first_sibling();
    }
    if (bone) {
        // Called after the clamp has become a child of the bone, so both adjustments work on the
        // joined pair. A bone without the support script skips them, but the waiting time and the
        // count still apply.
        bone->SetClampPosition();
        bone->SetBonePosition();
    }
    co_await engine::Wait{timeToSetTheBone};
    // The clamp must be back under the tool before DoneRemovingDirt sends the tool away, or it
    // would stay behind on the bone.
    if (clamp_) clamp_->transform().set_parent(&transform(), true);
    DoneRemovingDirt();
}

// Every call counts one bone, so it should run once per treated bone. The tool goes back each
// time, and only the call for which countOne returns true retires it and hands over.
void BoneTweezerToolScript_2::DoneRemovingDirt() {
    MoveTool_Controller& c = controller();
    c.MoveBack();
    if (!countOne()) return;
    leg_reaction("");
    c.ToolIsOver();
    c.MoveOut();
    handOverIn(0.3f);
}

void BoneTweezerToolScript_2::register_type() {
    engine::Registry::instance()
        .add<BoneTweezerToolScript_2>("FootSurgery_Module.BoneTweezerToolScript_2")
        .base<LegTool>()
        .field("timeToSetTheBone", &BoneTweezerToolScript_2::timeToSetTheBone)
        .method("DoneRemovingDirt", &BoneTweezerToolScript_2::DoneRemovingDirt)
        .sequence("TreatBone", &BoneTweezerToolScript_2::TreatBone);
}

}  // namespace FootSurgery_Module
