/*
 * Carries a syringe through one pimple at a time: a trigger contact records which pimple the
 * needle is in, and later drag events on the plunger shrink that pimple while the barrel fills.
 * The insertion scripts hold the flags; the drag scripts find them in Awake, read them on each
 * drag event and drop them once the barrel is full. PlungerDraw does the shared work and leaves
 * flags, the end test and the next step to the overrides cleared, last and after_last. Drawing
 * needs an insertion and a BeginDrag first, and the tag NotMove on the plunger holds it off from a
 * full barrel until Reset is nearly done.
 */
#include "general/Injection.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/TweenScale.h"

namespace GeneralHospital_Module {

using M = HeadSurgeryGameManager;

namespace {

// Child indices start at 0, so 3 is the fourth child; an object with fewer children is left alone.
void fourth_child_on(engine::Transform& t) {
    if (engine::Transform* c = t.get_child(3)) c->game_object().set_active(true);
}

}  // namespace

// ---- insertions

void InjectionCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    // Local positions for the inserted syringe, in step with isPhora: a contact with "Phora3"
    // gives i = 2, so the syringe moves to (-94, 204) and isPhora[2] is set. An object with
    // another name matches no turn of the loop and changes nothing.
    static const std::array<engine::Vector3, 5> points = {
        engine::Vector3{-196, 433, 0}, {-225, 280, 0}, {-94, 204, 0}, {69, 463, 0}, {69, 622, 0}};
    for (int i = 0; i < 5; ++i) {
        if (other.name() != "Phora" + std::to_string(i + 1)) continue;
        play(&SoundController::InjectionInsertSound);
        // The collider goes off before the move, so that sliding into place can't touch a second
        // pimple. PlungerDraw::Reset switches the syringe's collider on again.
        own_box(false);
        lock();
        move(points[i], 0.5f);
        start_sequence(HintDisable());
        // InjectionBackDrag::Drag wants both isClicked and one isPhora flag, and cleared() drops
        // the pair together.
        isClicked = true;
        isPhora[i] = true;
        --phoraCount;
        return;
    }
}

// The wait equals the 0.5 s of the syringe's move, so the prompt to pull the plunger appears as
// the needle arrives. PlungerDraw::draw hides its own hintToClick when the barrel is full.
engine::Sequence InjectionCollision::HintDisable() {
    for (auto& h : hints)
        if (h) h->set_enabled(false);
    co_await engine::Wait{0.5f};
    hintToClick->game_object().set_active(true);
}

void EarInjectionCollision::Start() {
    for (auto& w : water)
        if (w) fade(*w, 0, 0.01f);
}

// The tag decides whether the contact counts; the name only chooses the position and the flag.
void EarInjectionCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("Pimple")) return;
    play(&SoundController::InjectionInsertSound);
    lock();
    if (other.name() == "InjectionInjury2") {
        jump({-161, 603, 0});
        pimple2 = true;
    } else if (other.name() == "InjectionInjury1") {
        jump({200, 790, 0});
        pimple1 = true;
    }
    fourth_child_on(transform());
    if (hint1) hint1->set_enabled(false);
    if (hint2) hint2->set_enabled(false);
    // Counts up, unlike the arm's and the lip's phoraCount, which count down. It is a static of
    // the driver, and InjectionBackDrag::last compares it with 1.
    ++M::earPhoraCount;
}

void LipInjectionCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    struct Boil {
        const char* name;
        bool LipInjectionCollision::*flag;
        int hint;
        engine::Vector3 to;
    };
    // The hint number is a position in hintsOnPhoray and doesn't follow the boil's number: Phora3
    // uses entry 1 and Phora2 entry 2.
    static const Boil boils[] = {{"Phora1", &LipInjectionCollision::isPhora1, 0, {239, 169, 0}},
                                 {"Phora3", &LipInjectionCollision::isPhora3, 1, {197, 333, 0}},
                                 {"Phora2", &LipInjectionCollision::isPhora2, 2, {-196, 167, 0}}};
    for (const Boil& b : boils) {
        if (other.name() != b.name) continue;
        this->*b.flag = true;
        --phoraCount;
        lock();
        own_box(false);
        for (auto& h : hintsOnPhoray)
            if (h)
                if (auto* image = h->get_component<engine::Image>()) image->set_enabled(false);
        // The loop above hides all the hint pictures, but only the touched boil's hint object is
        // switched off, so enabling its picture again doesn't bring that hint back.
        if (b.hint < static_cast<int>(hintsOnPhoray.size()) && hintsOnPhoray[b.hint])
            hintsOnPhoray[b.hint]->set_active(false);
        play(&SoundController::InjectionInsertSound);
        move(b.to, 0.25f);
        fourth_child_on(transform());
        return;
    }
}

// ---- the draw-back

void PlungerDraw::Awake() {
    Step::Awake();
}

// Until this has run, armed() is false and the drag handlers return at once. ItemPos keeps the
// plunger's place from the first accepted drag.
void PlungerDraw::BeginDrag() {
    // Armed once, for the rest of the level.
    if (injectionBack->compare_tag("NotMove") || imageToMove_) return;
    ItemPos = injectionBack->transform().local_position();
    imageToMove_ = injectionBack;
}

// Progress depends on the number of drag events, not on distance or time. From the empty barrel
// that Reset leaves, 111 events give a fill of 0.999 and the 112th gives 1.008, which ends the
// draw; by then the plunger has gone down 56 units and the boil has lost 1.008 on each axis.
bool PlungerDraw::draw(const Pimple& pimple, float plungerBack, bool earEnd) {
    if (pimple.index < 0 || pimple.index >= static_cast<int>(phoras.size())) return false;
    engine::Transform& barrel = dirt->transform();
    engine::Vector3 fill = barrel.local_scale();
    barrel.set_local_scale({fill.x, fill.y + 0.009f, fill.z});
    engine::Transform& plunger = injectionBack->transform();
    engine::Vector3 p = plunger.local_position();
    plunger.set_local_position({p.x, p.y - 0.5f, p.z});
    engine::Transform& boil = phoras[pimple.index]->transform();
    engine::Vector3 s = boil.local_scale();
    boil.set_local_scale({s.x - 0.009f, s.y - 0.009f, s.z - 0.009f});
    play(&SoundController::InjectionSuckSound);
    if (barrel.local_scale().y < 1) return false;
    // The plunger is locked and the pimple's flag dropped before Reset starts, so drag events that
    // still arrive during its waits can't draw again or start a second Reset.
    injectionBack->set_tag("NotMove");
    hintToClick->game_object().set_active(false);
    cleared(pimple.index, earEnd);
    start_sequence(Reset(pimple.side, pimple.index, plungerBack, earEnd));
    return true;
}

// The arguments are taken by value because the sequence outlives the call: a reference to the
// caller's Pimple would dangle after the first wait.
engine::Sequence PlungerDraw::Reset(engine::Vector3 side, int pimple, float plungerBack, bool earEnd) {
    move(*injection, {side.x, side.y, 0}, 0.2f);
    co_await engine::Wait{0.8f};
    // Emptied only once the 0.2 s move to the side is over. The fill must return to 0 here, or the
    // next pimple would start with a full barrel.
    dirt->transform().set_local_scale({1, 0, 1});
    injectionBack->transform().set_local_position({0, plungerBack, 0});
    // A drawn pimple loses its collider, so the needle can't go into it twice.
    set_box(phoras[pimple]->game_object(), false);
    co_await engine::Wait{0.5f};
    // The way home has two legs: first to height 50 at the same x, then across to x = 0. That end
    // point and the scale of 0.8 are the ones the tool drags use for a syringe at rest.
    move(*injection, {side.x, 50, 0}, 0.5f);
    if (auto* pulse = injection->get_component<engine::TweenScale>()) pulse->set_enabled(true);
    injection->set_tag("Untagged");
    injectionBack->set_tag("Untagged");
    co_await engine::Wait{0.5f};
    injection->transform().set_local_scale({0.8f, 0.8f, 0.8f});
    move(*injection, {0, 50, 0}, 0.5f);
    set_box(*injection, true);
    // Asked about 1.8 s after the barrel filled, so the counters must still hold this round's
    // values at that time.
    if (last(earEnd)) {
        finish_burst(*phora);
        after_last(earEnd);
    }
}

// Either lookup may find nothing, so each drag handler tests the one it reads.
void InjectionBackDrag::Awake() {
    PlungerDraw::Awake();
    _InjectionCollision = engine::find_object_of_type<InjectionCollision>();
    _EarInjectionCollision = engine::find_object_of_type<EarInjectionCollision>();
}

void InjectionBackDrag::Drag() {
    // Each entry has the same y as the insertion point of that index, so the needle backs out
    // level: the first pimple is entered at x = -196 and left towards x = -429, both at y = 433.
    static const std::array<engine::Vector3, 5> sides = {
        engine::Vector3{-429, 433, 0}, {-435, 280, 0}, {-470, 204, 0}, {-480, 463, 0}, {-450, 622, 0}};
    if (injectionBack->compare_tag("NotMove") || !armed() || !_InjectionCollision ||
        !_InjectionCollision->isClicked)
        return;
    Pimple p;
    // Stops at the first flag that is set. With none set the index stays -1 and draw returns
    // without changing anything.
    for (int i = 0; i < 5 && p.index < 0; ++i)
        if (_InjectionCollision->isPhora[i]) p = {i, sides[i]};
    draw(p, -80, false);
}

void InjectionBackDrag::DragEarInjection() {
    if (injectionBack->compare_tag("NotMove") || !armed() || !_EarInjectionCollision) return;
    Pimple p;
    // The index is one less than the pimple's number, and cleared() relies on the same mapping to
    // drop the right flag.
    if (_EarInjectionCollision->pimple2)
        p = {1, {-557, 521, 0}};
    else if (_EarInjectionCollision->pimple1)
        p = {0, {-582, 733, 0}};
    draw(p, -95, true);
}

void InjectionBackDrag::cleared(int pimple, bool ear) {
    if (ear) {
        (pimple == 1 ? _EarInjectionCollision->pimple2 : _EarInjectionCollision->pimple1) = false;
        return;
    }
    _InjectionCollision->isClicked = false;
    _InjectionCollision->isPhora[pimple] = false;
}

// The ear is finished at the second insertion (2 > 1), the arm when its count has gone from 5 to
// 0.
bool InjectionBackDrag::last(bool earEnd) const {
    if (earEnd) return M::earPhoraCount > 1;
    return _InjectionCollision->phoraCount <= 0;
}

void InjectionBackDrag::after_last(bool earEnd) {
    if (earEnd)
        manager().ActiveEarCottonBud();
    else
        manager().ActiveArmTweezer();
}

void LipInjectionBackDrag::Awake() {
    PlungerDraw::Awake();
    _LipInjectionCollision = engine::find_object_of_type<LipInjectionCollision>();
}

void LipInjectionBackDrag::InjBackDrag() {
    if (injectionBack->compare_tag("NotMove") || !armed() || !_LipInjectionCollision) return;
    const LipInjectionCollision& s = *_LipInjectionCollision;
    // The indices 0, 1 and 2 stand for isPhora1, isPhora2 and isPhora3 and must agree with
    // cleared(), or the wrong flag would drop and the boil would count as still being drawn.
    Pimple p;
    if (s.isPhora1)
        p = {0, {-540, 154, 0}};
    else if (s.isPhora2)
        p = {1, {-518, 141, 0}};
    else if (s.isPhora3)
        p = {2, {-553, 360, 0}};
    draw(p, -40, false);
}

void LipInjectionBackDrag::cleared(int pimple, bool) {
    LipInjectionCollision& s = *_LipInjectionCollision;
    (pimple == 0 ? s.isPhora1 : pimple == 1 ? s.isPhora2 : s.isPhora3) = false;
}

bool LipInjectionBackDrag::last(bool) const {
    return _LipInjectionCollision->phoraCount <= 0;
}

void LipInjectionBackDrag::after_last(bool) {
    manager().ActiveLipSpray();
    start_sequence(ActiveHints());
}

// Works on this class's own hintsOnPhoray, a separate field from the list of that name in
// LipInjectionCollision, so the scene has to fill both.
engine::Sequence LipInjectionBackDrag::ActiveHints() {
    co_await engine::Wait{1};
    for (auto& h : hintsOnPhoray)
        if (h) h->set_active(true);
}

void register_injection() {
    auto& r = engine::Registry::instance();
    r.add<InjectionCollision>("GeneralHospital_Module.InjectionCollision")
        .base<Step>()
        .field("hints", &InjectionCollision::hints)
        .field("hintToClick", &InjectionCollision::hintToClick)
        .sequence("HintDisable", &InjectionCollision::HintDisable);
    r.add<EarInjectionCollision>("GeneralHospital_Module.EarInjectionCollision")
        .base<Step>()
        .field("water", &EarInjectionCollision::water)
        .field("hint1", &EarInjectionCollision::hint1)
        .field("hint2", &EarInjectionCollision::hint2);
    r.add<LipInjectionCollision>("GeneralHospital_Module.LipInjectionCollision")
        .base<Step>()
        .field("hintsOnPhoray", &LipInjectionCollision::hintsOnPhoray);
    // Both registered names lead to the same BeginDrag, so either one arms the plunger.
    r.add<PlungerDraw>("GeneralHospital_Module.PlungerDraw")
        .base<Step>()
        .field("dirt", &PlungerDraw::dirt)
        .field("injectionBack", &PlungerDraw::injectionBack)
        .field("phoras", &PlungerDraw::phoras)
        .field("hintToClick", &PlungerDraw::hintToClick)
        .field("injection", &PlungerDraw::injection)
        .field("phora", &PlungerDraw::phora)
        .method("BeginDrag", &PlungerDraw::BeginDrag)
        .method("InjBackBeginDrag", &PlungerDraw::BeginDrag);
    r.add<InjectionBackDrag>("GeneralHospital_Module.InjectionBackDrag")
        .base<PlungerDraw>()
        .method("Drag", &InjectionBackDrag::Drag)
        .method("DragEarInjection", &InjectionBackDrag::DragEarInjection);
    r.add<LipInjectionBackDrag>("GeneralHospital_Module.LipInjectionBackDrag")
        .base<PlungerDraw>()
        .field("hintsOnPhoray", &LipInjectionBackDrag::hintsOnPhoray)
        .method("InjBackDrag", &LipInjectionBackDrag::InjBackDrag)
        .sequence("ActiveHints", &LipInjectionBackDrag::ActiveHints);
}

}  // namespace GeneralHospital_Module
