/*
 * Runs a scene's opening on fixed waits: the background moves into place, the tray slides in, and
 * `ToolRegulator` is asked for its first tool. Without a tray it ends after the background move.
 */
#include "mother/frame/tweenBGAtStart.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "mother/frame/ToolRegulator.h"

namespace Mother_Module {

engine::Sequence tweenBGAtStart::tweenBG() {
    co_await engine::Wait{2};
    engine::iTween::move_to(
        *BG, {{"position", destination}, {"time", 0.4f}, {"easetype", "linear"}, {"islocal", true}});
    // The move takes 0.4 s, so the background rests for 0.37 s before the tray starts.
    co_await engine::Wait{0.77f};
    if (!tray) co_return;
    if (auto* slide = tray->get_component<engine::TweenPosition>()) {
        slide->set_enabled(true);
        slide->play_forward();
    }
    co_await engine::Wait{0.65f};
    ToolRegulator::Instance()->activateTool();
    co_await engine::Wait{0.7f};
    // Comes after activateTool, which reads the tool index that this call moves on.
    ToolRegulator::Instance()->NextToolEnable();
}

void tweenBGAtStart::register_type() {
    engine::Registry::instance()
        .add<tweenBGAtStart>("Mother_Module.tweenBGAtStart")
        .field("BG", &tweenBGAtStart::BG)
        .field("tray", &tweenBGAtStart::tray)
        .field("destination", &tweenBGAtStart::destination)
        .sequence("tweenBG", &tweenBGAtStart::tweenBG);
}

}  // namespace Mother_Module
