/*
 * Runs a bone surgery as a tray that offers one sprite tool at a time, and fits sprites to the
 * screen. NextTool moves the counter, shows that tool, tags it "move" and starts its pulse; the
 * tag is what lets the player drag it. A tool let go unused flies home and the pulse resumes,
 * while one retagged "Untagged" goes through MoveBack, which schedules ToolExit, and that leads to
 * ToolOff and NextTool again. Tools reach the manager through the shared mg, set in its Start, and
 * skip the call while it is empty.
 */
#include "mother/knee/KneeSpriteSurgery.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "mother/frame/SoundControlPanel.h"

namespace Mother_Module {

// ---- the manager

void KneeSurgeryManager_Marlix::Start() {
    mg = this;
    NextTool();
}

// Null when the counter is outside the list or the slot is empty, so callers test the result.
engine::GameObject* KneeSurgeryManager_Marlix::current() const {
    if (counter < 0 || counter >= static_cast<int>(tools.size())) return nullptr;
    return tools[counter].get();
}

// The counter is -1 by default, so the first call offers tools[0]. With 3 tools, the call made at
// counter 2 finds 2 + 1 >= 3 and ends the play, leaving the counter on the last tool; an empty
// list ends at once.
void KneeSurgeryManager_Marlix::NextTool() {
    if (counter + 1 >= static_cast<int>(tools.size())) {
        GamePlayEnd();
        return;
    }
    ++counter;
    invoke("SetTool", 0.5f);
    engine::GameObject* tool = current();
    if (!tool) return;
    tool->set_active(true);
    tool->set_tag("move");
    // The resting scale is read once per tool, before its pulse starts. Read during a pulse, it
    // would take an enlarged size as the base and the tool would keep growing.
    engine::Vector3 s = tool->transform().local_scale();
    x_ = s.x;
    y_ = s.y;
    x1_ = x_ + 0.1f;
    y1_ = y_ + 0.1f;
    startAnim();
}

void KneeSurgeryManager_Marlix::slide_holder(float x, float time) {
    if (toolParent)
        engine::iTween::move_to(*toolParent,
                                {{"x", x}, {"time", time}, {"easetype", "spring"}, {"islocal", true}});
}

void KneeSurgeryManager_Marlix::SetTool() {
    slide_holder(0, 0.5f);
}

void KneeSurgeryManager_Marlix::trayBack() {
    slide_holder(7, 0.5f);
}

// Both calls wait the 0.7 s the holder needs to leave. NextTool then waits another 0.5 s for
// SetTool, so the next tool starts sliding in about 1.2 s after this call.
void KneeSurgeryManager_Marlix::ToolExit() {
    slide_holder(7, 0.7f);
    // The finished tool goes off before the next one shows.
    invoke("ToolOff", 0.7f);
    invoke("NextTool", 0.7f);
}

// Works on current(), so it has to run before NextTool moves the counter; the other way round it
// would switch off the new tool.
void KneeSurgeryManager_Marlix::ToolOff() {
    if (engine::GameObject* tool = current()) tool->set_active(false);
}

void KneeSurgeryManager_Marlix::startAnim() {
    invoke_repeating("PlayScalingPingPongStart", 0.2f, 1);
}

// Ends only the repeating call; a pulse already begun still runs to its end and removes its own
// tween.
void KneeSurgeryManager_Marlix::StopAnim() {
    cancel_invoke("PlayScalingPingPongStart");
}

void KneeSurgeryManager_Marlix::PlayScalingPingPongStart() {
    if (engine::GameObject* tool = current()) start_sequence(PlayScalingPingPong(tool));
}

engine::Sequence KneeSurgeryManager_Marlix::PlayScalingPingPong(engine::GameObject* target) {
    // Held as a Ref, because the tool can be destroyed during the waits below.
    engine::Ref<engine::GameObject> tool(target);
    co_await engine::Wait{0.01f};
    if (!tool) co_return;
    auto& pulse = tool->add_component<engine::TweenScale>();
    pulse.from = {x_, y_, 0};
    pulse.to = {x1_, y1_, 0};
    pulse.duration = 0.1f;
    pulse.style = engine::TweenStyle::PingPong;
    pulse.set_enabled(true);
    engine::Ref<engine::TweenScale> added(&pulse);
    // At 0.1 s a leg, 0.4 s holds four legs, so the tool grows and shrinks twice and is near its
    // resting scale when the tween is removed.
    co_await engine::Wait{0.4f};
    if (added) {
        added->set_enabled(false);
        engine::destroy(added.get());
    }
}

void KneeSurgeryManager_Marlix::GamePlayEnd() {
    engine::log_info("end");
}

// ---- a sprite tool

Tool_Drag_Marlix::Tool_Drag_Marlix() {
    mouseEvents = true;
    lockedTag = "";
    returnTime = 0.3f;
    returnEase = engine::EaseType::Linear;
}

// Keeps the parent and sorting order that the tool must get back later. The working picture has to
// be the first child by now; without one, moving_sprite() gives null and the picture steps are
// skipped.
void Tool_Drag_Marlix::Start() {
    OldParent = transform().parent() ? &transform().parent()->game_object() : nullptr;
    MovingTool = transform().child_count() > 0 ? &transform().get_child(0)->game_object() : nullptr;
    ToolIcon = get_component<engine::SpriteRenderer>();
    handCollider = get_component<engine::Collider2D>();
    if (engine::SpriteRenderer* sprite = moving_sprite()) order_ = sprite->sorting_order;
}

engine::SpriteRenderer* Tool_Drag_Marlix::moving_sprite() const {
    return MovingTool ? MovingTool->get_component<engine::SpriteRenderer>() : nullptr;
}

bool Tool_Drag_Marlix::may_pick_up() const {
    return compare_tag("move") && !endDrag_;
}

// A retag away from "move" during a drag makes this refuse as well, so the tool stops following
// the finger at once.
bool Tool_Drag_Marlix::may_follow() const {
    return compare_tag("move") && held() && !endDrag_;
}

bool Tool_Drag_Marlix::may_let_go() const {
    return compare_tag("move") && held() && !endDrag_;
}

// The tool named "1" has a sound that is switched on here and off in on_let_go, so the name test
// in both places must stay the same.
void Tool_Drag_Marlix::play_pick_up_sound() {
    if (name() == "1")
        SoundControlPanel::Play(&SoundControlPanel::playDrillCutting, true);
    else
        SoundControlPanel::Play(&SoundControlPanel::PlierPickUp);
}

void Tool_Drag_Marlix::set_hints(bool on) {
    for (auto& h : hints)
        if (h) h->set_active(on);
}

void Tool_Drag_Marlix::turn(float z, float time) {
    engine::iTween::rotate_to(game_object(),
                              {{"z", z}, {"time", time}, {"easetype", "linear"}, {"islocal", true}});
}

void Tool_Drag_Marlix::ShowHandPicture() {
    if (engine::SpriteRenderer* sprite = moving_sprite()) sprite->sorting_order = 100;
    // The jaw at 98 stays behind its parent picture at 100, yet above sprites with lower orders.
    if (name() == "piler1" && MovingTool && MovingTool->transform().child_count() > 0)
        if (auto* jaw =
                MovingTool->transform().get_child(0)->game_object().get_component<engine::SpriteRenderer>())
            jaw->sorting_order = 98;
    set_hints(true);
    // Only the icon's renderer goes off. Switching off the whole object would also take away its
    // collider and the working picture, which is its child.
    if (ToolIcon) ToolIcon->set_enabled(false);
    if (MovingTool) MovingTool->set_active(true);
}

void Tool_Drag_Marlix::ShowTrayPicture() {
    if (ToolIcon) ToolIcon->set_enabled(true);
    if (MovingTool) MovingTool->set_active(false);
}

void Tool_Drag_Marlix::on_pick_up() {
    if (engine::Ref<KneeSurgeryManager_Marlix> manager = KneeSurgeryManager_Marlix::mg) manager->StopAnim();
    turn(rotate_value, 0.2f);
}

void Tool_Drag_Marlix::on_let_go() {
    if (name() == "1") SoundControlPanel::Play(&SoundControlPanel::playDrillCutting, false);
    if (engine::SpriteRenderer* sprite = moving_sprite()) sprite->sorting_order = order_;
    // Blocks a new pick-up during the flight home, until EnddragOff clears it.
    endDrag_ = true;
    turn(rotate_back_value, 0.1f);
    set_hints(false);
}

void Tool_Drag_Marlix::glide_home() {
    engine::iTween::move_to(game_object(),
                            {{"position", home}, {"time", 0.3f}, {"easetype", "linear"}, {"islocal", true}});
}

// The half second outlasts the 0.3 s glide, so the tray picture returns once the tool has landed.
void Tool_Drag_Marlix::picture_back() {
    invoke("EnddragOff", 0.5f);
}

void Tool_Drag_Marlix::EnddragOff() {
    endDrag_ = false;
    ShowTrayPicture();
    if (handCollider) handCollider->set_enabled(true);
    if (engine::Ref<KneeSurgeryManager_Marlix> manager = KneeSurgeryManager_Marlix::mg) manager->startAnim();
}

// Acts only on a tool that a tool script has retagged "Untagged"; for one still tagged "move" the
// call does nothing.
void Tool_Drag_Marlix::MoveBack() {
    if (!compare_tag("Untagged")) return;
    set_hints(false);
    if (engine::SpriteRenderer* sprite = moving_sprite()) sprite->sorting_order = order_;
    forget_hold();
    // Comes before the move below, because home is a local position and means the tray slot only
    // under the old parent.
    if (OldParent) transform().set_parent(&OldParent->transform());
    // A finished tool takes no more presses. EnddragOff, which turns the collider on, is not
    // scheduled on this path.
    if (handCollider) handCollider->set_enabled(false);
    turn(rotate_back_value, 0.3f);
    ShowTrayPicture();
    engine::iTween::move_to(game_object(),
                            {{"position", home}, {"time", 0.5f}, {"easetype", "linear"}, {"islocal", true}});
    // The flight takes 0.5 s, so the tool rests in its slot for another half second before the
    // holder leaves with it.
    if (engine::Ref<KneeSurgeryManager_Marlix> manager = KneeSurgeryManager_Marlix::mg)
        manager->invoke("ToolExit", 1);
}

// ---- screen fit

void MySetAnchor_Marlix::Update() {
    if (engine::Input::get_key_down("r")) SetAnchorMethod();
}

void MySetAnchor_Marlix::SetAnchorMethod() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The order must match MyAnchorPoint, whose value is the index: RightBottom is 2 and gives {1,
    // 0}, the lower right corner.
    static constexpr engine::Vector2 points[] = {{0.5f, 0.5f}, {0, 0},    {1, 0},    {0, 1},   {1, 1},
                                                 {0.5f, 0},    {0.5f, 1}, {0, 0.5f}, {1, 0.5f}};
    auto i = static_cast<size_t>(_MyAnchorPoint);
    // Catches negative values too, since the cast to size_t turns them into very large ones.
    if (i >= std::size(points)) return;
    transform().set_position(camera->viewport_to_world_point({points[i].x, points[i].y, 10}));
}

void ScaleWidthToScreenWidth_Marlix::Update() {
    if (engine::Input::get_key_down("r")) Resize();
}

void ScaleWidthToScreenWidth_Marlix::Resize() {
    auto* sr = get_component<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (!sr || !camera) return;
    // The width has to be measured at scale 1; otherwise the scale from an earlier call would
    // count in the new one. If the next check returns early, the sprite stays at 1.
    transform().set_local_scale({1, 1, 1});
    float w = sr->bounds().size().x;
    if (w <= 0 || engine::Screen::height() <= 0) return;
    // Visible world width divided by sprite width. With an orthographic size of 5, a 1920 x 1080
    // screen and a sprite 4 wide, that is 10 / 1080 * 1920 / 4, about 4.44. The height takes the
    // same factor, which keeps the proportions.
    float k = 2 * camera->orthographic_size / static_cast<float>(engine::Screen::height()) *
              static_cast<float>(engine::Screen::width()) / w;
    transform().set_local_scale({k, k, 0});
}

// The names given as strings to invoke and invoke_repeating appear here, so renaming a method
// means changing both. PlayScalingPingPong is started directly and needs no entry.
void KneeSurgeryManager_Marlix::register_type() {
    engine::Registry::instance()
        .add<KneeSurgeryManager_Marlix>("Mother_Module.KneeSurgeryManager_Marlix")
        .field("counter", &KneeSurgeryManager_Marlix::counter)
        .field("tools", &KneeSurgeryManager_Marlix::tools)
        .field("toolParent", &KneeSurgeryManager_Marlix::toolParent)
        .method("NextTool", &KneeSurgeryManager_Marlix::NextTool)
        .method("SetTool", &KneeSurgeryManager_Marlix::SetTool)
        .method("trayBack", &KneeSurgeryManager_Marlix::trayBack)
        .method("ToolExit", &KneeSurgeryManager_Marlix::ToolExit)
        .method("ToolOff", &KneeSurgeryManager_Marlix::ToolOff)
        .method("startAnim", &KneeSurgeryManager_Marlix::startAnim)
        .method("StopAnim", &KneeSurgeryManager_Marlix::StopAnim)
        .method("PlayScalingPingPongStart", &KneeSurgeryManager_Marlix::PlayScalingPingPongStart)
        .method("GamePlayEnd", &KneeSurgeryManager_Marlix::GamePlayEnd);
}

// The inherited home position is registered under the name "retPos", so data must use that name.
void Tool_Drag_Marlix::register_type() {
    engine::Registry::instance()
        .add<Tool_Drag_Marlix>("Mother_Module.Tool_Drag_Marlix")
        .base<kit::DragTool>()
        .field("hints", &Tool_Drag_Marlix::hints)
        .field<engine::Vector3>("retPos", &Tool_Drag_Marlix::home)
        .field("rotate_value", &Tool_Drag_Marlix::rotate_value)
        .field("rotate_back_value", &Tool_Drag_Marlix::rotate_back_value)
        .method("MoveBack", &Tool_Drag_Marlix::MoveBack)
        .method("EnddragOff", &Tool_Drag_Marlix::EnddragOff);
}

void MySetAnchor_Marlix::register_type() {
    engine::Registry::instance()
        .add<MySetAnchor_Marlix>("Mother_Module.MySetAnchor_Marlix")
        .field("_MyAnchorPoint", &MySetAnchor_Marlix::_MyAnchorPoint)
        .method("SetAnchorMethod", &MySetAnchor_Marlix::SetAnchorMethod);
}

void ScaleWidthToScreenWidth_Marlix::register_type() {
    engine::Registry::instance()
        .add<ScaleWidthToScreenWidth_Marlix>("Mother_Module.ScaleWidthToScreenWidth_Marlix")
        .method("Resize", &ScaleWidthToScreenWidth_Marlix::Resize);
}

}  // namespace Mother_Module
