/*
 * Takes the scissors through four cuts: each hit holds them under the point and plays a timed cut,
 * after which they either become draggable again or, at cut 4, go back to their slot and slide
 * out. The same last cut stops the heartbeat and puts the cut points under heartParent. The count
 * in cut is raised on the hit and tested when the cut has played.
 */
#include "heart/transplant/HS_Scissor.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Tools.h"
#include "heart/transplant/Heart_Animation.h"

namespace heart {

void HS_Scissor::Start() {
    _heart = engine::find_object_of_type<Heart_Animation>();
}

void HS_Scissor::showHints(bool on) {
    for (int i = 0; i < 4; ++i)
        scissor_hints.at(static_cast<size_t>(i))->set_active(on);
}

void HS_Scissor::on_target(engine::Collider2D& point) {
    engine::GameObject& p = point.game_object();
    cut += 1;
    lock();
    setMovingTag("Untagged");
    p.transform().set_as_last_sibling();
    // Both colliders go off before the move, so this point can't count twice and the scissors
    // can't touch another on the way.
    heart::need<engine::BoxCollider2D>(p).set_enabled(false);
    setColliderEnabled(false);
    move_under(p);
    heart::move_local(game_object(), {30, -100, 0}, 0.1f);
    start_sequence(ScissorAnimation(&p));
    heart::need<engine::Image>(heart::child(p, 1)).set_enabled(false);
}

// c is kept as a pointer across 0.5 + 0.4 + 0.4 = 1.3 s of waits and must live that long.
engine::Sequence HS_Scissor::ScissorAnimation(engine::GameObject* c) {
    co_await engine::Wait{0.5f};
    _sc->PlayScissorCuttingSound();
    tween1 = &heart::add_swing(*scissor1, -15);
    tween2 = &heart::add_swing(*scissor2, 15);
    heart::need<engine::Image>(heart::child(*c, 0)).set_enabled(true);
    co_await engine::Wait{0.4f};
    _sc->PlayScissorCuttingSound();
    co_await engine::Wait{0.4f};
    engine::destroy(tween1.get());
    engine::destroy(tween2.get());
    // The tag and collider taken away in on_target are given back just in the other branch, so
    // after the fourth cut the scissors stay out of reach.
    if (cut == 4) {
        sCollider_parent = &heart::parent(*c);
        finishParticles(*sCollider_parent, {0, -50, -10});
        start_sequence("ScissorBack");
        _heart->StopHeartBeat();
        sCollider_parent->transform().set_parent(&heartParent->transform());
        pop(game_object());
    } else {
        setColliderEnabled(true);
        setMovingTag("MoveToolTag");
    }
}

engine::Sequence HS_Scissor::ScissorBack() {
    co_await engine::Wait{0.5f};
    returnToSlot();
    invoke("ChangeImages", 0.25f);
    co_await engine::Wait{0.25f};
    slideOut();
    // Tool 8 comes 0.75 s after the last cut has played: 0.5 s of rest and 0.25 s for the way
    // home.
    _manager->EnableTool(8);
}

void HS_Scissor::register_type() {
    engine::Registry::instance()
        .add<HS_Scissor>("HS_Scissor")
        .base<HS_Tool>()
        .field("scissor1", &HS_Scissor::scissor1)
        .field("scissor2", &HS_Scissor::scissor2)
        .field("heartParent", &HS_Scissor::heartParent)
        .field("scissor_hints", &HS_Scissor::scissor_hints)
        .sequence("ScissorAnimation", &HS_Scissor::ScissorAnimation)
        .sequence("ScissorBack", &HS_Scissor::ScissorBack);
}

}  // namespace heart
