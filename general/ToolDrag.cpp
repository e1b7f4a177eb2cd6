/*
 * Moves tray tools with the pointer and switches the matching hints on at pick-up and off at
 * release. The handlers share begin, follow and release, which ask the base class whether the tool
 * may move and do nothing more to it when it may not. What differs is where the numbers come from:
 * ItemsDrag and ItemsDrag1 go by the object's name, StepDrag by its member string. Begin and end
 * must work out the same hints, or some would stay lit.
 */
#include "general/ToolDrag.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"

namespace GeneralHospital_Module {

namespace {

engine::Vector3 uniform(float s) {
    return {s, s, s};
}

}  // namespace

ToolDrag::ToolDrag() {
    returnTime = 0.25f;
    returnEase = engine::EaseType::Linear;
    followDepth = 100;
}

void ToolDrag::Awake() {
    _HeadSurgeryGameManager = engine::find_object_of_type<HeadSurgeryGameManager>();
    // A pulse assigned beforehand wins; otherwise the tool's own TweenScale is used.
    if (!pulse) pulse = get_component<engine::TweenScale>();
}

// Object mode goes through show_hint and Image mode through show_hint_image, so one index can be
// switched in two ways. Without a driver, hints are skipped and the drag still works.
void ToolDrag::set_hints(const Hints& hints, bool on) {
    if (!_HeadSurgeryGameManager) return;
    for (int i : hints.indices) {
        if (hints.mode == HintMode::Object)
            _HeadSurgeryGameManager->show_hint(i, on);
        else
            _HeadSurgeryGameManager->show_hint_image(i, on);
    }
}

bool ToolDrag::begin(const Hints& hints, bool pulseStays) {
    if (!may_pick_up()) return false;
    pick_up();
    // Comes after pick_up, so that this call has the last word on the pulse.
    if (pulseStays) set_pulse(true);
    set_hints(hints, true);
    return true;
}

// A null scale leaves the tool's size alone. The pointer is used only during the call, so callers
// may pass the address of a local.
bool ToolDrag::follow(const engine::Vector3* dragScale) {
    if (!may_follow()) return false;
    if (dragScale) transform().set_local_scale(*dragScale);
    follow_pointer();
    return true;
}

bool ToolDrag::release(const engine::Vector3& rest, const engine::Vector3* restScale, const Hints& hints) {
    if (!may_let_go()) {
        // A tool that its step took over meanwhile stays where the step put it; the drag still ends.
        forget_hold();
        // The hints are not touched on this path; a step that took the tool deals with them
        // itself, as InjectionCollision does in HintDisable.
        return false;
    }
    if (restScale) transform().set_local_scale(*restScale);
    // The resting place has to be stored before let_go runs.
    home = rest;
    let_go();
    set_hints(hints, false);
    return true;
}

void ToolDrag::register_type() {
    engine::Registry::instance()
        .add<ToolDrag>("GeneralHospital_Module.ToolDrag")
        .base<kit::DragTool>()
        .field<engine::Vector3>("ItemPos", &ToolDrag::ItemPos);
}

// ---- ItemsDrag

bool ItemsDrag::shows_hint(const std::string& toolName) {
    // For a tool that isn't listed, BeginDragAt and EndDragAt ignore their index and drag without
    // a hint.
    static const std::array<const char*, 18> names = {
        "Cotton1", "Spray1",       "Plier",        "Tissue1",      "Bandage",    "TissueEye",
        "Tweezer", "CottonEye",    "CottonFinger", "TissueFinger", "KneeCotton", "Ice",
        "Tube",    "StitchNeedle", "Laser",        "Spray",        "EarIce",     "KneeTube"};
    return std::find(names.begin(), names.end(), toolName) != names.end();
}

engine::Vector3 ItemsDrag::drag_scale(const std::string& toolName) {
    if (toolName == "Spray1" || toolName == "KneeTube") return uniform(0.8f);
    // The negative x mirrors the tube. TubeEndDrag keeps the sign at rest, so the tube doesn't
    // flip when it is dropped.
    if (toolName == "Tube") return {-0.8f, 0.8f, 0.8f};
    if (toolName == "EarIce") return uniform(0.6f);
    return uniform(1);
}

engine::Vector3 ItemsDrag::rest_place(const std::string& toolName) {
    if (toolName == "Spray1") return {0, 21, 0};
    if (toolName == "Plier") return {0, 23, 0};
    if (toolName == "Tube") return {0, 37, 0};
    return {0, 0, 0};
}

void ItemsDrag::BeginDragAt(int x) {
    Hints h;
    if (shows_hint(name())) h.indices = {x};
    begin(h);
}

void ItemsDrag::DragByName() {
    engine::Vector3 s = drag_scale(name());
    follow(&s);
}

void ItemsDrag::EndDragAt(int x) {
    Hints h;
    // The same name test as in BeginDragAt, so what was lit there is put out here.
    if (shows_hint(name())) h.indices = {x};
    engine::Vector3 s = uniform(0.5f);
    release(rest_place(name()), &s, h);
}

void ItemsDrag::DropperBeginDrag(int x) {
    begin({{x}});
}

void ItemsDrag::DropperEndDrag(int x) {
    release({0, 47, 0}, nullptr, {{x}});
}

void ItemsDrag::CottonBeginDrag(int x) {
    // The cotton keeps pulsing in the hand.
    begin({{x}}, true);
}

void ItemsDrag::CottonBudDrag() {
    // Tested before the picture changes, so a locked tool keeps its jar. The steps below repeat on
    // each drag event, which does no harm because they set the same values again.
    if (!may_follow()) return;
    if (cottonBudStatic) cottonBudStatic->set_active(true);
    if (auto* image = get_component<engine::Image>()) image->sprite = cottonBud;
    set_pulse(false);
    follow_pointer();
}

void ItemsDrag::CottonBudEndDrag(int x) {
    // The jar comes back half a second later, even when a new drag has begun since.
    if (release({0, 27, 0}, nullptr, {{x}})) {
        set_pulse(false);
        // Called by its registered name, so the string here and the one in register_type must
        // change together.
        invoke("CottonBudAtRest", 0.5f);
    }
}

void ItemsDrag::CottonBudAtRest() {
    if (auto* image = get_component<engine::Image>()) image->sprite = jar;
    if (cottonBudStatic) cottonBudStatic->set_active(false);
    set_pulse(true);
}

void ItemsDrag::TubeEndDrag(int x) {
    engine::Vector3 s{-0.5f, 0.5f, 0.5f};
    release({0, 20, 0}, &s, {{x}});
}

void ItemsDrag::LipsCottonBeginDrag(int x) {
    begin({{x}});
}

void ItemsDrag::LipsCottonDrag() {
    follow(nullptr);
}

void ItemsDrag::LipsCottonEndDrag(int x) {
    release({0, 0, 0}, nullptr, {{x}});
}

// The registered names differ from the C++ ones: "BeginDrag" reaches BeginDragAt here and
// BeginDragNamed in ItemsDrag1, so one event name serves each handler.
void ItemsDrag::register_type() {
    engine::Registry::instance()
        .add<ItemsDrag>("GeneralHospital_Module.ItemsDrag")
        .base<ToolDrag>()
        .field("cottonBud", &ItemsDrag::cottonBud)
        .field("jar", &ItemsDrag::jar)
        .field("cottonBudStatic", &ItemsDrag::cottonBudStatic)
        .method("BeginDrag", &ItemsDrag::BeginDragAt)
        .method("Drag", &ItemsDrag::DragByName)
        .method("EndDrag", &ItemsDrag::EndDragAt)
        .method("DropperBeginDrag", &ItemsDrag::DropperBeginDrag)
        .method("DropperEndDrag", &ItemsDrag::DropperEndDrag)
        .method("CottonBeginDrag", &ItemsDrag::CottonBeginDrag)
        .method("CottonBudDrag", &ItemsDrag::CottonBudDrag)
        .method("CottonBudEndDrag", &ItemsDrag::CottonBudEndDrag)
        .method("CottonBudAtRest", &ItemsDrag::CottonBudAtRest)
        .method("TubeEndDrag", &ItemsDrag::TubeEndDrag)
        .method("LipsCottonBeginDrag", &ItemsDrag::LipsCottonBeginDrag)
        .method("LipsCottonDrag", &ItemsDrag::LipsCottonDrag)
        .method("LipsCottonEndDrag", &ItemsDrag::LipsCottonEndDrag);
}

// ---- ItemsDrag1

ToolDrag::Hints ItemsDrag1::hints_of(const std::string& toolName) {
    struct Entry {
        const char* name;
        int first, last;
        HintMode mode;
    };
    // Both ends of a range count: "Tweezer" gives 6, 7 and 8. Two tools may share a range and
    // differ in mode, as "FingerTweezer" and "CottonFinger1" do with 18 to 24. A name without an
    // entry yields an empty list, and the tool drags without hints.
    static const Entry table[] = {
        {"Tweezer", 6, 8, HintMode::Object},         {"Laser", 9, 12, HintMode::Object},
        {"FingerTweezer", 18, 24, HintMode::Object}, {"CottonFinger1", 18, 24, HintMode::Image},
        {"Injection", 26, 30, HintMode::Image},      {"ArmTweezer", 31, 35, HintMode::Object},
        {"ArmCotton", 31, 35, HintMode::Image},      {"EarInjection", 0, 1, HintMode::Image},
        {"TissueEar", 6, 8, HintMode::Image},
    };
    Hints h;
    for (const Entry& e : table) {
        if (toolName != e.name) continue;
        for (int i = e.first; i <= e.last; ++i)
            h.indices.push_back(i);
        h.mode = e.mode;
    }
    return h;
}

void ItemsDrag1::BeginDragNamed() {
    begin(hints_of(name()));
}

void ItemsDrag1::DragNamed() {
    engine::Vector3 s = uniform(1);
    follow(&s);
}

void ItemsDrag1::EndDragNamed() {
    bool syringe = name() == "Injection" || name() == "EarInjection";
    // Syringes rest larger and higher than the other tools, at the place and scale where
    // PlungerDraw::Reset also leaves them.
    engine::Vector3 s = uniform(syringe ? 0.8f : 0.5f);
    release(syringe ? engine::Vector3{0, 50, 0} : engine::Vector3{0, 0, 0}, &s, hints_of(name()));
}

void ItemsDrag1::register_type() {
    engine::Registry::instance()
        .add<ItemsDrag1>("GeneralHospital_Module.ItemsDrag1")
        .base<ToolDrag>()
        .method("BeginDrag", &ItemsDrag1::BeginDragNamed)
        .method("Drag", &ItemsDrag1::DragNamed)
        .method("EndDrag", &ItemsDrag1::EndDragNamed);
}

// ---- StepDrag

const StepDrag::Row* StepDrag::row_of(const std::string& member) {
    using M = HintMode;
    // After the name come whether the event's index picks the hint, the scale in the hand, the
    // scale at rest, the resting place and the fixed hints. The lip's syringe is dragged at 1,
    // rests at 0.8 and lights hint pictures 2, 3 and 4. Rows that take the index from the event
    // leave the fixed list empty.
    static const Row rows[] = {
        {"LipInjectionCollision", false, 1, 0.8f, {0, 50, 0}, {{2, 3, 4}, M::Image}},
        {"LipNeedleCollision", true, 1.5f, 1, {0, 25, 0}, {{}, M::Object}},
        {"LipSprayCollision", false, 0.7f, 0.5f, {0, 39, 0}, {{2, 3, 4}, M::Image}},
        {"LipTissueCollision", true, 0.7f, 0.5f, {0, 26, 0}, {{}, M::Object}},
        {"LipTubeCollision", true, 0.8f, 0.5f, {0, 25, 0}, {{}, M::Object}},
        {"ShoulderTissueCollision", false, 0.7f, 0.5f, {0, 30, 0}, {{0, 1}, M::Image}},
        {"ShoulderTubeCollision", false, 0.7f, 0.5f, {0, 30, 0}, {{0, 1}, M::Image}},
        {"ShoulderIceCollision", false, 0.7f, 0.5f, {0, 30, 0}, {{2}, M::Object}},
        {"ShoulderAntisepticCollision", false, 0.7f, 0.5f, {0, 30, 0}, {{3}, M::Object}},
        {"ShoulderSprayCollision", false, 0.7f, 0.5f, {0, 35, 0}, {{3}, M::Object}},
        {"EarNeedleCollision", false, 1.3f, 1, {0, 28, 0}, {{10}, M::Object}},
        {"ZitCollision", false, 0.7f, 0.5f, {0, 70, 0}, {{0, 1}, M::Object}},
        {"TissueAntisepticCollsion", false, 0.7f, 0.5f, {0, 30, 0}, {{2}, M::Object}},
        // The arm's and the finger's antiseptic bottles go back to where their drag began.
        {"ArmAntisepticCollision", true, 0.8f, 0.5f, {}, {{}, M::Object}, true},
        {"AntisepticCollision", true, 0.8f, 0.5f, {}, {{}, M::Object}, true},
    };
    for (const Row& r : rows)
        if (member == r.member) return &r;
    // An unknown member gives null here instead of throwing as RubRow::of does, so each caller has
    // to test the result.
    return nullptr;
}

void StepDrag::Start() {
    // A member the handler has no row for leaves its tool lying on the tray: say which, once.
    if (!row_of(member))
        engine::log_error("StepDrag on " + game_object().name() + ": no drag row for the member \"" + member +
                          "\"; the tool cannot be dragged");
}

// An index from the event is always shown as an object; x is ignored for rows with fixed hints.
ToolDrag::Hints StepDrag::hints_for(const Row& r, int x) const {
    if (!r.takesHint) return r.hints;
    return {{x}, HintMode::Object};
}

// The cap on the bottle is its first child and `cap` is the loose one; exactly one of them is
// switched on at a time when both exist.
void StepDrag::bottle_cap(bool off) {
    if (transform().child_count() > 0) transform().get_child(0)->game_object().set_active(!off);
    if (cap) cap->set_active(off);
}

void StepDrag::BeginDragAt(int x) {
    const Row* r = row_of(member);
    // Asked here as well as in begin, because the bottle opens first and a tool that can't be
    // picked up must stay closed.
    if (!r || !may_pick_up()) return;
    // The arm's and the finger's bottles open as they are picked up.
    if (r->backToItemPos) bottle_cap(true);
    begin(hints_for(*r, x));
}

void StepDrag::DragStep() {
    const Row* r = row_of(member);
    if (!r) return;
    engine::Vector3 s = uniform(r->dragScale);
    // A refused drag returns before the cap is touched.
    if (!follow(&s)) return;
    if (member == "ShoulderAntisepticCollision") {
        // The shoulder's bottle opens while it moves: its cap lies on the tray.
        if (capOnTray) capOnTray->set_active(true);
        if (transform().child_count() > 0) transform().get_child(0)->game_object().set_active(false);
    }
}

void StepDrag::EndDragAt(int x) {
    const Row* r = row_of(member);
    if (!r) {
        // The hold still has to end, though there is no resting place to send the tool to.
        forget_hold();
        return;
    }
    engine::Vector3 s = uniform(r->restScale);
    engine::Vector3 rest = r->backToItemPos ? ItemPos : r->rest;
    // Read before release, which lets the tool go and could change the answer. Both cap actions
    // depend on it, so a bottle that its step has taken over stays open.
    bool free = may_let_go();
    if (free && r->backToItemPos) bottle_cap(false);
    release(rest, &s, hints_for(*r, x));
    if (free && member == "ShoulderAntisepticCollision") start_sequence(CapDeactive());
}

engine::Sequence StepDrag::CapDeactive() {
    // Longer than the 0.25 s returnTime set in the constructor, so the bottle is back on the tray
    // before its cap changes. The two switches below undo those in DragStep.
    co_await engine::Wait{0.5f};
    if (capOnTray) capOnTray->set_active(false);
    if (transform().child_count() > 0) transform().get_child(0)->game_object().set_active(true);
}

// The Pyodine names are second names for the same two handlers; the bottles' different behaviour
// comes from their rows.
void StepDrag::register_type() {
    engine::Registry::instance()
        .add<StepDrag>("GeneralHospital_Module.StepDrag")
        .base<ToolDrag>()
        .field("member", &StepDrag::member)
        .field("capOnTray", &StepDrag::capOnTray)
        .field("cap", &StepDrag::cap)
        .method("BeginDrag", &StepDrag::BeginDragAt)
        .method("PyodineBeginDrag", &StepDrag::BeginDragAt)
        .method("Drag", &StepDrag::DragStep)
        .method("EndDrag", &StepDrag::EndDragAt)
        .method("PyodineEndDrag", &StepDrag::EndDragAt)
        .sequence("CapDeactive", &StepDrag::CapDeactive);
}

}  // namespace GeneralHospital_Module
