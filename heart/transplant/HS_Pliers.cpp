/*
 * Runs the pliers' cuts one at a time: a hit on a point counts it, holds the tool under that point
 * and starts a timed cut, which then lets the tool be dragged on. When collision reaches kCuts the
 * cut starts the return instead, which makes the skeleton draggable and calls the tray.
 * pColliderParent carries the points' parent from the last cut to the return.
 */
#include "heart/transplant/HS_Pliers.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Handtray.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

using engine::EaseType;

namespace {

// plier_hints needs at least this many entries, as at() throws on a shorter list.
constexpr int kCuts = 11;

}  // namespace

void HS_Pliers::Start() {
    _tray = engine::find_object_of_type<HS_Handtray>();
}

void HS_Pliers::show_hint() {
    for (int i = 0; i < kCuts; ++i)
        plier_hints.at(static_cast<size_t>(i))->set_active(true);
}

void HS_Pliers::hide_hint() {
    for (int i = 0; i < kCuts; ++i)
        plier_hints.at(static_cast<size_t>(i))->set_active(false);
}

void HS_Pliers::on_target(engine::Collider2D& point) {
    collision += 1;
    lock();
    setMovingTag("Untagged");
    // With its collider off, a point can't be counted twice; the pliers' own goes off too, so they
    // hit no neighbour while sliding in.
    heart::need<engine::BoxCollider2D>(point.game_object()).set_enabled(false);
    setColliderEnabled(false);
    move_under(point.game_object());
    heart::move_local(game_object(), {0, -100, 0}, 0.1f);
    start_sequence(PlierAnimation(&point.game_object()));
    heart::need<engine::Image>(heart::child(point.game_object(), 1)).set_enabled(false);
}

// The coroutine keeps just the pointer, so coll must outlive the waits: 0.3 + 0.4 + 0.4 = 1.1 s.
engine::Sequence HS_Pliers::PlierAnimation(engine::GameObject* coll) {
    co_await engine::Wait{0.3f};
    coll->transform().set_as_last_sibling();
    _sc->PlayPlierCutSound();
    tween1 = &heart::add_swing(*plier1, -17);
    tween2 = &heart::add_swing(*plier2, 17);
    heart::child(*coll, 0).set_active(true);
    co_await engine::Wait{0.4f};
    _sc->PlayPlierCutSound();
    co_await engine::Wait{0.4f};
    engine::destroy(tween1.get());
    engine::destroy(tween2.get());
    setMovingTag("MovingToolsTag");
    setColliderEnabled(true);
    if (collision == kCuts) {
        pColliderParent = &heart::parent(*coll);
        finishParticles(*pColliderParent, {0, -100, -10});
        // The tag was given back a moment ago for a next cut, so after cut 11 it has to be taken
        // away again.
        lock();
        setMovingTag("Untagged");
        start_sequence("PlierBack");
    }
}

engine::Sequence HS_Pliers::PlierBack() {
    co_await engine::Wait{0.5f};
    returnToSlot();
    invoke("ChangeImages", 0.25f);
    skeleton->set_tag("MoveToolTag");
    skeleton->transform().set_parent(&pColliderParent->transform());
    _tray->start_sequence("BringTray", 0.5f);
    co_await engine::Wait{0.26f};
    slideOut(0.3f, 0);
}

void HS_Pliers::register_type() {
    engine::Registry::instance()
        .add<HS_Pliers>("HS_Pliers")
        .base<HS_Tool>()
        .field("plier1", &HS_Pliers::plier1)
        .field("plier2", &HS_Pliers::plier2)
        .field("skeleton", &HS_Pliers::skeleton)
        .field("plier_hints", &HS_Pliers::plier_hints)
        .sequence("PlierAnimation", &HS_Pliers::PlierAnimation)
        .sequence("PlierBack", &HS_Pliers::PlierBack);
}

}  // namespace heart
