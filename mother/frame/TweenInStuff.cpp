/*
 * Brings one object in by two animations in turn: `moveInStuff` sends it to `destination` in local
 * space, and a second later switches on the object's own position tween if it carries one.
 */
#include "mother/frame/TweenInStuff.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"

namespace Mother_Module {

engine::Sequence TweenInStuff::moveInStuff() {
    co_await engine::Wait{0.7f};
    engine::iTween::move_to(game_object(),
                            {{"position", destination}, {"easetype", "easeInElastic"}, {"islocal", true}});
    // The move above is given no time, so this fixed wait, not the end of the move, decides when
    // the slide may take over the position.
    co_await engine::Wait{1};
    if (auto* slide = get_component<engine::TweenPosition>()) slide->set_enabled(true);
}

void TweenInStuff::register_type() {
    engine::Registry::instance()
        .add<TweenInStuff>("Mother_Module.TweenInStuff")
        .field("destination", &TweenInStuff::destination)
        .sequence("moveInStuff", &TweenInStuff::moveInStuff);
}

}  // namespace Mother_Module
