/*
 * Runs the station's order of tools: a finished tool calls EnableTool with the next number, which
 * deals with the previous tool, prepares the next and has Enable slide it in half a second later.
 * Tools also come here for hints and finish particles, and ChangeScene ends the station. The level
 * number in Constans::GP_NO decides how the previous tool is treated and whether another scene is
 * loaded.
 */
#include "heart/checkup/SP_Manager.h"

#include "engine/Engine.h"
#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "heart/Constans.h"
#include "heart/HeartServices.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "services/Tavrisk.h"

namespace heart {

using engine::EaseType;

namespace {

bool check_up_level() {
    return Constans::GP_NO >= 1 && Constans::GP_NO <= 3;
}

engine::GameObject& first_child(engine::GameObject& slot) {
    return heart::child(slot, 0);
}

}  // namespace

// A missing reference in either banner call is swallowed, so the sound lookup and the music do not
// depend on a banner being there.
void SP_Manager::Awake() {
    try {
        services::Tavrisk::Instance()->hideBanner();
    } catch (const engine::MissingReference&) {
    }
    _sc = engine::find_object_of_type<SoundController>();
    _sc->PlayBgMusic();
    try {
        heart::show_top_banner();
    } catch (const engine::MissingReference&) {
    }
}

// Tool 0 has no predecessor. Otherwise the tool in the slot before slides out to x 500 at its own
// height, except from tool 5 on in levels 1 to 3, where prev_tool is the slot itself and stays
// put. EnableTool(4) on level 1 moves the tool of slot 3 away; EnableTool(6) on level 2 moves
// nothing out.
void SP_Manager::EnableTool(int tool_no) {
    auto n = static_cast<size_t>(tool_no);
    engine::GameObject& next = first_child(slot(tool_no));
    if (tool_no > 0) {
        if (tool_no >= 5 && check_up_level()) {
            prev_tool = &slot(tool_no - 1);
        } else {
            prev_tool = &first_child(*tools.at(n - 1));
            engine::Vector3 p = prev_tool->transform().local_position();
            heart::move_local(*prev_tool, {500, p.y, 0}, 0.3f, EaseType::EaseInBack, 0.26f);
        }
    }
    // The delayed call carries no argument, so Enable works on whatever tool refers to when it
    // runs.
    invoke("Enable", 0.5f);
    activate(tool_no, next, "MoveToolTag");
}

void SP_Manager::Enable() {
    engine::Vector3 p = tool->transform().local_position();
    heart::move_local(*tool, {0, p.y, 0}, 0.3f, EaseType::EaseOutBack);
    showReady(*tool, *tool, true);
}

void SP_Manager::ShowHint(int i) {
    Drag_Hint->set_active(false);
    // A hint number below the list (an electrode with Nexttool 0) names nothing.
    if (i >= 0 && i < static_cast<int>(hints.size())) hints[static_cast<size_t>(i)]->set_active(true);
}

void SP_Manager::DisbaleHint(int i) {
    // A tool may name a hint the station does not have (an electrode with Nexttool 0 asks for -1).
    if (i < 0 || i >= static_cast<int>(hints.size())) return;
    // An entry within range may still be empty.
    if (auto& hint = hints[static_cast<size_t>(i)]) hint->set_active(false);
}

// The target must not be null, as it is dereferenced at once.
void SP_Manager::PlayFinishParticles(engine::GameObject* target) {
    playFinishParticles(*target, {0, 0, -10}, true);
}

void SP_Manager::ChangeScene() {
    _sc->StopBgMusic();
    start_sequence(ChangeSceneE());
}

// The level is tested again after 1.7 s of waiting. Level 1 plays the fade but loads no scene
// here.
engine::Sequence SP_Manager::ChangeSceneE() {
    if (Constans::GP_NO != 1) frame::Exit_HeartInjection::LoadStarts();
    co_await engine::Wait{1};
    frame::Fade::_Fade->FadeInFadeOut();
    co_await engine::Wait{0.7f};
    if (Constans::GP_NO != 1) engine::load_scene("5_HeartTransplant");
}

// Without a TweenPosition the hand is left as it was. Both ends are set before the tween is
// enabled, so it starts on the new path.
void SP_Manager::Show_Hand_Hint(engine::Vector3 from_postion, engine::Vector3 To_postion) {
    auto* tween = Hand_motion->get_component<engine::TweenPosition>();
    if (!tween) return;
    Hand_motion->set_active(true);
    tween->from = from_postion;
    tween->to = To_postion;
    tween->set_enabled(true);
}

void SP_Manager::Hide_hint() {
    Hand_motion->set_active(false);
}

void SP_Manager::register_type() {
    engine::Registry::instance()
        .add<SP_Manager>("SP_Manager")
        .base<ToolSequencer>()
        .field("hints", &SP_Manager::hints)
        .field("Hand_motion", &SP_Manager::Hand_motion)
        .method("EnableTool", &SP_Manager::EnableTool)
        .method("Enable", &SP_Manager::Enable)
        .method("ShowHint", &SP_Manager::ShowHint)
        .method("DisbaleHint", &SP_Manager::DisbaleHint)
        .method("PlayFinishParticles", &SP_Manager::PlayFinishParticles)
        .method("ChangeScene", &SP_Manager::ChangeScene)
        .method("Hide_hint", &SP_Manager::Hide_hint)
        .sequence("ChangeSceneE", &SP_Manager::ChangeSceneE);
}

}  // namespace heart
