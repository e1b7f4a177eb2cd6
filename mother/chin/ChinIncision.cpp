/*
 * Opens the chin: the child draws a cut with the scalpel, then sets two clips that pull the wound
 * apart. The scalpel target holds the tool, accepts drag events after a pause and calls the next
 * tool once the line is finished. The clip tool hands out the left and then the right clip, and
 * the shared flag leftClipAttached, set by the left clip's target, decides which one its methods
 * act on. The right clip's target locks the clip tool and runs the widening of the wound.
 */
#include "mother/chin/ChinIncision.h"

#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/iTween.h"
#include "mother/frame/HintController.h"

namespace Mother_Module {

namespace {

void move_local(engine::GameObject& object, const engine::Vector3& to, float time) {
    engine::iTween::move_to(object, {{"position", to}, {"time", time}, {"islocal", true}});
}

}  // namespace

// Wound and mask grow by the same amount, so they stay matched; either may be null and is then
// skipped. Only the width changes, and a negative amount narrows it: a width of 100 with by at 33
// becomes 133.
void widen_wound(engine::RectTransform* wound, engine::RectTransform* mask, float by) {
    for (engine::RectTransform* r : {wound, mask})
        if (r) r->set_size_delta(r->size_delta() + engine::Vector2{by, 0});
}

// ---- the scalpel and the line

engine::Sequence scalpelDragChinSurgery::reset() {
    // The hint goes before the base reset is awaited, so it does not stay visible during the waits
    // in there.
    if (hint) hint->set_active(false);
    co_await ToolDrag::reset();
}

scalpelWoundCollisionChinSurgery::scalpelWoundCollisionChinSurgery() {
    toolTag = "scalpel";
    stepName = "enablePointerDown";
}

void scalpelWoundCollisionChinSurgery::Start() {
    wound = get_component<engine::Image>();
}

void scalpelWoundCollisionChinSurgery::Update() {
    // Each drawn step starts the sound again, so it is heard only while the child keeps dragging.
    SoundControlPanel::Play(&SoundControlPanel::PlayCuttingSound, false);
}

void scalpelWoundCollisionChinSurgery::on_contact(engine::Collider2D& /*other*/) {
    if (hint) hint->set_active(true);
}

// For the first second the held scalpel ignores dragging. After that both the flag and the raycast
// are needed: the raycast lets the pointer reach the picture, and scalpelDrag returns early
// without the flag.
engine::Sequence scalpelWoundCollisionChinSurgery::enablePointerDown() {
    co_await engine::Wait{1};
    ptrEnable = true;
    if (ToolDrag* d = drag(); d && d->dragImage) d->dragImage->raycast_target = true;
}

// Handles one drag event. A scalpel that starts at y 0 stands at -308 after 28 events, which is
// not yet past kEnd; the 29th takes it to -319 and ends the cut. By then the fill has grown by 29
// * 0.035 = 1.015, enough to fill an empty image.
void scalpelWoundCollisionChinSurgery::scalpelDrag() {
    if (!ptrEnable || !tool) return;
    SoundControlPanel::Play(&SoundControlPanel::PlayCuttingSound, true);
    engine::Vector3 at = tool->transform().local_position();
    at.y -= kStep;
    tool->transform().set_local_position(at);
    if (wound) wound->set_fill_amount(wound->fill_amount() + kFill);
    // The end is tested after the move, so the last step may overshoot kEnd by up to one step.
    if (at.y >= kEnd) return;
    if (ToolDrag* d = drag(); d && d->dragImage) d->dragImage->raycast_target = false;
    SoundControlPanel::Play(&SoundControlPanel::PlayCuttingSound, false);
    // With the flag cleared, a late drag event returns at the top and cannot start nextTool a
    // second time.
    ptrEnable = false;
    start_sequence("nextTool");
}

engine::Sequence scalpelWoundCollisionChinSurgery::nextTool() {
    co_await engine::Wait{0.5f};
    hand_back();
    co_await engine::Wait{0.301f};
    co_await panel_next(1);
}

// ---- the clips

void clipDragChinSurgery::Start() {
    // The flag is static and belongs to the run rather than to this object, so it is cleared here;
    // left set, the tool would begin with the right clip.
    ToolDrag::Start();
    leftClipAttached = false;
}

// Entry 0 of dragClips is the left clip and entry 1 the right one. A list too short for the
// current clip gives null, which the callers check.
engine::GameObject* clipDragChinSurgery::active_clip() const {
    size_t i = leftClipAttached ? 1 : 0;
    return i < dragClips.size() ? dragClips[i].get() : nullptr;
}

engine::Image* clipDragChinSurgery::clip_image() const {
    engine::GameObject* clip = active_clip();
    return clip ? clip->get_component<engine::Image>() : nullptr;
}

// The hints change along with the clip: the first list serves the left clip, hints2 the right one.
const HintList* clipDragChinSurgery::hint_list() const {
    HintController* hints = hint_controller();
    if (!hints) return nullptr;
    return leftClipAttached ? &hints->hints2 : &hints->hints;
}

void clipDragChinSurgery::ShowHandPicture() {
    if (thisImage()) {
        thisImage()->set_enabled(false);
        thisImage()->raycast_target = false;
    }
    if (engine::Image* clip = clip_image()) {
        clip->set_enabled(true);
        clip->raycast_target = false;
    }
}

// Raycasts stay off here; reset turns them on 0.1 seconds later.
void clipDragChinSurgery::ShowTrayPicture() {
    if (thisImage()) thisImage()->set_enabled(true);
    if (engine::Image* clip = clip_image()) clip->set_enabled(false);
}

void clipDragChinSurgery::on_pick_up() {
    if (engine::GameObject* clip = active_clip())
        if (auto* collider = clip->get_component<engine::Collider2D>()) collider->set_enabled(true);
}

// Moves the current clip instead of the tool's own object, which stays in the panel. Nothing moves
// when following is not allowed or when there is no clip or main camera.
void clipDragChinSurgery::Drag() {
    engine::GameObject* clip = active_clip();
    engine::Camera* camera = engine::Camera::main();
    if (!may_follow() || !clip || !camera) return;
    engine::Vector3 pointer = engine::Input::mouse_position();
    clip->transform().set_position(camera->screen_to_world_point({pointer.x, pointer.y, 10}));
}

// home is used as a local position, so the clip has to be under its usual parent when it glides
// back.
void clipDragChinSurgery::glide_home() {
    if (engine::GameObject* clip = active_clip()) move_local(*clip, home, returnTime);
}

engine::Sequence clipDragChinSurgery::reset() {
    co_await engine::Wait{0.1f};
    ShowTrayPicture();
    co_await engine::Wait{0.1f};
    if (thisImage()) thisImage()->raycast_target = true;
    if (engine::Image* clip = clip_image()) clip->raycast_target = true;
}

// Keeps the clip but starts no sequence and leaves the clip tool unlocked, because the child still
// needs it for the right clip.
void leftclipCollisionChinSurgery::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    tool = &other.game_object();
    mark_hint_done(hint.get());
    // From here active_clip gives the right clip, so a later glide_home or reset acts on that one
    // and leaves the placed left clip alone.
    clipDragChinSurgery::leftClipAttached = true;
    if (auto* image = tool->get_component<engine::Image>()) image->raycast_target = false;
    // The new parent comes first, because the local position set next is counted from it.
    put_under(&game_object());
    tool->transform().set_local_position(collisionPosition);
}

void rightclipCollisionChinSurgery::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    tool = &other.game_object();
    mark_hint_done(hint.get());
    if (auto* image = tool->get_component<engine::Image>()) image->raycast_target = false;
    // The clip tool is found through the clip's parents, so this has to happen before put_under
    // moves the clip below this target.
    if (auto* clips = tool->get_component_in_parent<clipDragChinSurgery>()) clips->canMove = false;
    put_under(&game_object());
    tool->transform().set_local_position(collisionPosition);
    start_sequence(stepName);
}

void rightclipCollisionChinSurgery::openWound() {
    start_sequence("OPEN");
}

// Each call widens the wound by 33 units after a short delay.
engine::Sequence rightclipCollisionChinSurgery::OPEN() {
    co_await engine::Wait{0.1f};
    widen_wound(wound.get(), woundMask.get(), 33);
}

// openWound runs once at once and then every 0.2 seconds until the cancel two seconds later, about
// ten times, which widens the wound by some 330 units.
engine::Sequence rightclipCollisionChinSurgery::nextTool() {
    co_await engine::Wait{0.2f};
    // Both objects are switched on before the first widening, so the opening is visible from its
    // start.
    if (wound) wound->game_object().set_active(true);
    if (woundMask) woundMask->game_object().set_active(true);
    openWound();
    invoke_repeating("openWound", 0.2f, 0.2f);
    // The clip moves take 7.5 seconds and are not awaited, so they are still under way when the
    // panel browses about 2.5 seconds later.
    engine::iTween::move_to(*tool, {{"position", rightClipDestination}, {"time", 7.5f}, {"islocal", true}});
    if (leftClipOverallObject)
        engine::iTween::move_to(*leftClipOverallObject,
                                {{"position", leftClipDestination}, {"time", 7.5f}, {"islocal", true}});
    co_await engine::Wait{2};
    cancel_invoke("openWound");
    panel_takeback();
    co_await engine::Wait{0.5f};
    panel_browse();
}

void scalpelDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<scalpelDragChinSurgery>("Mother_Module.scalpelDragChinSurgery")
        .base<ToolDrag>()
        .field("hint", &scalpelDragChinSurgery::hint);
}

// enablePointerDown is reached through stepName and nextTool through start_sequence, both by these
// strings.
void scalpelWoundCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<scalpelWoundCollisionChinSurgery>("Mother_Module.scalpelWoundCollisionChinSurgery")
        .base<DropTarget>()
        .field("ptrEnable", &scalpelWoundCollisionChinSurgery::ptrEnable)
        .field("hint", &scalpelWoundCollisionChinSurgery::hint)
        .field<engine::Ref<engine::GameObject>>("scalpelHint", &scalpelWoundCollisionChinSurgery::Hint)
        .method("scalpelDrag", &scalpelWoundCollisionChinSurgery::scalpelDrag)
        .sequence("enablePointerDown", &scalpelWoundCollisionChinSurgery::enablePointerDown)
        .sequence("nextTool", &scalpelWoundCollisionChinSurgery::nextTool);
}

void clipDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<clipDragChinSurgery>("Mother_Module.clipDragChinSurgery")
        .base<ToolDrag>()
        .field("dragClips", &clipDragChinSurgery::dragClips);
}

void leftclipCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<leftclipCollisionChinSurgery>("Mother_Module.leftclipCollisionChinSurgery")
        .base<DropTarget>()
        .field("hint", &leftclipCollisionChinSurgery::hint);
}

// openWound must be registered as a method for the repeating call, while OPEN and nextTool are
// sequences; renaming one means changing the string that starts it too.
void rightclipCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<rightclipCollisionChinSurgery>("Mother_Module.rightclipCollisionChinSurgery")
        .base<DropTarget>()
        .field("hint", &rightclipCollisionChinSurgery::hint)
        .field("rightClipDestination", &rightclipCollisionChinSurgery::rightClipDestination)
        .field("leftClipDestination", &rightclipCollisionChinSurgery::leftClipDestination)
        .field("leftClipOverallObject", &rightclipCollisionChinSurgery::leftClipOverallObject)
        .field("wound", &rightclipCollisionChinSurgery::wound)
        .field("woundMask", &rightclipCollisionChinSurgery::woundMask)
        .method("openWound", &rightclipCollisionChinSurgery::openWound)
        .sequence("nextTool", &rightclipCollisionChinSurgery::nextTool)
        .sequence("OPEN", &rightclipCollisionChinSurgery::OPEN);
}

}  // namespace Mother_Module
