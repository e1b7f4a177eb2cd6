/*
 * Carries a tool from its tray under the pointer and back again. Input arrives either through an
 * EventTrigger, for UI tools, or through the OnMouse callbacks, for world tools with mouseEvents
 * set; both end in BeginDrag, Drag and EndDrag. Each of these asks its own may_ check before it
 * acts, and pick_up and let_go then switch parent, pictures, collider, pulse, sound and hint in
 * turn. Touching a matching collider is reported separately, through on_target.
 */
#include "kit/DragTool.h"

#include <utility>

#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/iTween.h"
#include "engine/ui/EventTrigger.h"

namespace kit {

void DragTool::before_awake() {
    // A trigger the scene binds nothing on is the tool's own. A copy brings its original's entries along.
    auto* trigger = get_component<engine::EventTrigger>();
    if (!trigger || !trigger->triggers.empty()) return;
    using Type = engine::EventTrigger::Type;
    // The methods are bound by name, so these strings must match the names given in register_type.
    static constexpr std::pair<Type, const char*> kOwn[] = {
        {Type::BeginDrag, "BeginDrag"}, {Type::Drag, "Drag"}, {Type::EndDrag, "EndDrag"}};
    for (auto [type, method] : kOwn) {
        engine::EventTrigger::Entry own;
        own.event_id = type;
        own.callback.bindings.push_back(
            {engine::Ref<engine::GameObject>(&game_object()), type_name(), method, {}});
        trigger->triggers.push_back(std::move(own));
    }
}

void DragTool::BeginDrag() {
    if (may_pick_up()) pick_up();
}

void DragTool::Drag() {
    if (may_follow()) follow_pointer();
}

void DragTool::EndDrag() {
    if (may_let_go()) let_go();
}

void DragTool::OnMouseDown() {
    if (mouseEvents) BeginDrag();
}

void DragTool::OnMouseDrag() {
    if (mouseEvents) Drag();
}

void DragTool::OnMouseUp() {
    if (mouseEvents) EndDrag();
}

void DragTool::OnTriggerEnter2D(engine::Collider2D& other) {
    if (is_target(other)) on_target(other);
}

// Either the name or the tag is enough. An empty setting is skipped, so it cannot match an object
// by accident.
bool DragTool::is_target(const engine::Collider2D& other) const {
    return (!targetName.empty() && other.name() == targetName) ||
           (!targetTag.empty() && other.compare_tag(targetTag));
}

// Both arguments are ignored: the answer depends only on the tool, and one already in the hand
// does not count.
bool DragTool::acts_now(std::string_view, const engine::GameObject*) const {
    return !held_ && may_pick_up();
}

// The lock is kept in the object's tag, which lock() overwrites. Without a lockedTag the tool
// never counts as locked.
bool DragTool::locked() const {
    return !lockedTag.empty() && compare_tag(lockedTag);
}

// The tray picture is only disabled as a component, while the hand picture's whole object is
// switched. Either may be unset.
void DragTool::ShowHandPicture() {
    if (trayPicture) trayPicture->set_enabled(false);
    if (handPicture) handPicture->set_active(true);
}

void DragTool::ShowTrayPicture() {
    if (trayPicture) trayPicture->set_enabled(true);
    if (handPicture) handPicture->set_active(false);
}

void DragTool::HandOver() {
    if (nextTool && !handOverMessage.empty()) nextTool->send_message(handOverMessage);
}

void DragTool::set_pulse(bool on) {
    if (pulse) pulse->set_enabled(on);
}

void DragTool::pick_up() {
    // Set before the other steps, so that acts_now already answers no while they run.
    held_ = true;
    if (dragLayer) move_under(*dragLayer);
    ShowHandPicture();
    if (handCollider) handCollider->set_enabled(true);
    set_pulse(false);
    play_pick_up_sound();
    show_hint();
    // Comes last, so it finds the parent, picture and collider already switched.
    on_pick_up();
}

void DragTool::follow_pointer() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 pointer = engine::Input::mouse_position();
    engine::Vector3 here = transform().position();
    // A world tool stays in its own plane; a UI tool sits at the depth its canvas is seen at.
    float depth = mouseEvents ? camera->world_to_screen_point(here).z : followDepth;
    engine::Vector3 there =
        camera->screen_to_world_point({pointer.x + followOffset.x, pointer.y + followOffset.y, depth});
    // Puts back the exact z, so the conversion to the screen and back cannot shift the tool out of
    // its plane.
    if (mouseEvents) there.z = here.z;
    transform().set_position(there);
}

void DragTool::hang_under_finger(engine::Transform& object, const engine::Vector2& offset, float depth) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 pointer = engine::Input::mouse_position();
    object.set_position(camera->screen_to_world_point({pointer.x + offset.x, pointer.y + offset.y, depth}));
}

void DragTool::let_go() {
    held_ = false;
    // The tool returns to its tray before glide_home, because home is a local position and would
    // mean another place under the drag layer.
    if (trayParent) move_under(*trayParent);
    if (handCollider) handCollider->set_enabled(false);
    glide_home();
    picture_back();
    set_pulse(true);
    play_drop_sound();
    hide_hint();
    on_let_go();
}

// With a delay of 0.5 the hand picture stays for half a second after the release, while the tool
// glides home. The delayed call finds ShowTrayPicture by its registered name.
void DragTool::picture_back() {
    if (pictureBackDelay > 0)
        invoke("ShowTrayPicture", pictureBackDelay);
    else
        ShowTrayPicture();
}

void DragTool::glide_home() {
    if (returnTime <= 0) {
        // A move still running would go on changing the position after the tool is placed, so it
        // is stopped first.
        engine::iTween::stop(game_object(), "move");
        transform().set_local_position(home);
        return;
    }
    engine::iTween::move_to(game_object(), {{"position", home},
                                            {"time", returnTime},
                                            {"delay", 0.0f},
                                            {"easetype", returnEase},
                                            {"islocal", true}});
}

void DragTool::lock() {
    game_object().set_tag(lockedTag);
}

void DragTool::move_under(engine::GameObject& parent) {
    transform().set_parent(&parent.transform());
}

// These names are used as strings elsewhere: before_awake binds the three drag methods and
// picture_back invokes ShowTrayPicture, so a rename has to be made in both places.
void DragTool::register_type() {
    engine::Registry::instance()
        .add<DragTool>("kit.DragTool")
        .field("home", &DragTool::home)
        .field("returnTime", &DragTool::returnTime)
        .field("returnEase", &DragTool::returnEase)
        .field("pictureBackDelay", &DragTool::pictureBackDelay)
        .field("trayPicture", &DragTool::trayPicture)
        .field("handPicture", &DragTool::handPicture)
        .field("pulse", &DragTool::pulse)
        .field("handCollider", &DragTool::handCollider)
        .field("followOffset", &DragTool::followOffset)
        .field("followDepth", &DragTool::followDepth)
        .field("mouseEvents", &DragTool::mouseEvents)
        .field("lockedTag", &DragTool::lockedTag)
        .field("targetName", &DragTool::targetName)
        .field("targetTag", &DragTool::targetTag)
        .field("dragLayer", &DragTool::dragLayer)
        .field("trayParent", &DragTool::trayParent)
        .field("nextTool", &DragTool::nextTool)
        .field("handOverMessage", &DragTool::handOverMessage)
        .method("BeginDrag", &DragTool::BeginDrag)
        .method("Drag", &DragTool::Drag)
        .method("EndDrag", &DragTool::EndDrag)
        .method("ShowHandPicture", &DragTool::ShowHandPicture)
        .method("ShowTrayPicture", &DragTool::ShowTrayPicture)
        .method("HandOver", &DragTool::HandOver);
}

}  // namespace kit
