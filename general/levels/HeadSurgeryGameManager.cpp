/*
 * Changes tools on a tray shared by the levels and keeps the static step state that their scripts
 * read and write. An Active method hides a hint or enables a target's collider where its step
 * needs that, then calls swap with the incoming and outgoing tool. The swap runs as a timed
 * sequence, so the caller returns long before the new tool appears. TrayAnim is the other ending:
 * the tray leaves and does not come back. Hints may be absent, but the tray and the tools a level
 * uses must be set.
 */
#include "general/levels/HeadSurgeryGameManager.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"

namespace GeneralHospital_Module {

void HeadSurgeryGameManager::Awake() {
    Reset();
}

// The statics are references into the run state, so these assignments change the values every step
// script sees, not a copy held by this manager.
void HeadSurgeryGameManager::Reset() {
    dirtNo = 0;
    isCollide = false;
    pimp1Comp = pimp2Comp = pimp3Comp = pimp4Comp = false;
    earPhoraCount = 0;
    nailNo = 0;
}

void HeadSurgeryGameManager::hide_hint(int index) {
    show_hint(index, false);
}

void HeadSurgeryGameManager::show_hint(int index, bool on) {
    // A scene whose hint list is short loses a hint, not the step.
    if (index < 0 || index >= static_cast<int>(hints.size()) || !hints[index]) {
        engine::log_warning("HeadSurgeryGameManager: no hint " + std::to_string(index));
        return;
    }
    hints[index]->set_active(on);
}

void HeadSurgeryGameManager::show_hint_image(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(hints.size()) || !hints[index]) {
        engine::log_warning("HeadSurgeryGameManager: no hint " + std::to_string(index));
        return;
    }
    // A hint without an image is left as it is, with no warning.
    if (auto* image = hints[index]->get_component<engine::Image>()) image->set_enabled(on);
}

// The target must be set, as it is used without a test. An object without a box collider is left
// unchanged.
void HeadSurgeryGameManager::enable_box(const engine::Ref<engine::GameObject>& target) {
    if (auto* box = target->get_component<engine::BoxCollider2D>()) box->set_enabled(true);
}

// The incoming tool comes first, the outgoing one second. Nothing here waits for a swap already
// under way, so a step should call its Active method once.
void HeadSurgeryGameManager::swap(const engine::Ref<engine::GameObject>& in,
                                  const engine::Ref<engine::GameObject>& out) {
    start_sequence(TrayBackForth(tray, in, out));
}

void HeadSurgeryGameManager::tray_tween(bool forward) {
    auto* tween = tray->get_component<engine::TweenPosition>();
    // Without the tween the tray stays still, but the tools are still exchanged.
    if (!tween) return;
    if (forward)
        tween->play_forward();
    else
        tween->play_reverse();
}

// The references are taken by value because the sequence outlives the call that started it.
// Counted from the start, the tray leaves at 1 s, obj2 goes on at 2 s, and at 2.5 s the tray
// returns and obj3 goes off. Both tools are on for the last 0.5 s. Passing one object as both
// would leave it off, since the switch-off comes last.
engine::Sequence HeadSurgeryGameManager::TrayBackForth(engine::Ref<engine::GameObject> obj1,
                                                       engine::Ref<engine::GameObject> obj2,
                                                       engine::Ref<engine::GameObject> obj3) {
    co_await engine::Wait{1};
    tray_tween(false);
    co_await engine::Wait{1};
    obj2->set_active(true);
    co_await engine::Wait{0.5f};
    tray_tween(true);
    obj3->set_active(false);
    (void)obj1;
}

// The number is the index of the hint to hide. The dropper passes 14 when its last drop has
// fallen.
void HeadSurgeryGameManager::TrayAnim(int num) {
    start_sequence(TrayAnimReverse(num));
}

engine::Sequence HeadSurgeryGameManager::TrayAnimReverse(int num) {
    hide_hint(num);
    co_await engine::Wait{1};
    tray_tween(false);
}

void HeadSurgeryGameManager::ActiveSpray() {
    hide_hint(0);
    swap(spray, cotton);
}
// The nail's collider goes on at once, about 2 s before the plier is switched on.
void HeadSurgeryGameManager::ActivePlier() {
    enable_box(nail);
    swap(plier, spray);
}
void HeadSurgeryGameManager::ActiveTissue() {
    enable_box(boldInjury);
    swap(tissue, plier);
}
// Called by both the plier and the tissue step of the head level. The scene must set minorInjury
// as well as the two tools.
void HeadSurgeryGameManager::ActiveBandage() {
    hide_hint(3);
    enable_box(minorInjury);
    swap(bandage, plier);
}
void HeadSurgeryGameManager::ActiveTweezer() {
    hide_hint(5);
    swap(tweezer, tissue);
}
void HeadSurgeryGameManager::ActiveLaser() {
    swap(laser, tweezer);
}
void HeadSurgeryGameManager::ActiveCotton() {
    swap(cotton, laser);
}
void HeadSurgeryGameManager::ActiveDropper() {
    hide_hint(13);
    swap(dropper, cotton);
}
// ActiveArmPyodine makes the same swap but hides hint 36 instead of 15, so the two are not
// interchangeable.
void HeadSurgeryGameManager::ActivePyodine() {
    hide_hint(15);
    swap(pyodine, cotton);
}
// A null collider skips only the enabling; the swap still runs. What gets enabled is the box
// collider on the same object, which need not be the collider passed in.
void HeadSurgeryGameManager::ActiveTissueFinger(engine::Collider2D* coll) {
    if (coll) enable_box(&coll->game_object());
    swap(tissue, pyodine);
}
// Same swap as ActiveTweezer, with hint 17 in place of 5.
void HeadSurgeryGameManager::ActiveFingerTweezer() {
    hide_hint(17);
    swap(tweezer, tissue);
}
// The second cotton has its own field because the first, in cotton, was swapped out earlier in the
// same level.
void HeadSurgeryGameManager::ActiveFingerCotton() {
    swap(fingerCotton, tweezer);
}
void HeadSurgeryGameManager::ActiveFingerBandage() {
    swap(bandage, fingerCotton);
}
void HeadSurgeryGameManager::ActiveArmTweezer() {
    swap(tweezer, injection);
}
void HeadSurgeryGameManager::ActiveArmTissue() {
    swap(tissue, cotton);
}
void HeadSurgeryGameManager::ActiveArmPyodine() {
    hide_hint(36);
    swap(pyodine, cotton);
}
void HeadSurgeryGameManager::ActiveArmBandage() {
    swap(bandage, pyodine);
}
// From here the knee tools form a chain: cotton, ice, spray, tube, stitch, bandage. Each call
// takes out what the one before brought in, so changing one tool means changing its neighbour too.
void HeadSurgeryGameManager::ActiveKneeIce() {
    hide_hint(0);
    swap(ice, cotton);
}
void HeadSurgeryGameManager::ActiveKneeSpray() {
    hide_hint(1);
    swap(spray, ice);
}
void HeadSurgeryGameManager::ActiveKneeTube() {
    swap(tube, spray);
}
void HeadSurgeryGameManager::ActiveKneeStitch() {
    swap(stitch, tube);
}
void HeadSurgeryGameManager::ActiveKneeBandage() {
    swap(bandage, stitch);
}
void HeadSurgeryGameManager::ActiveEarCottonBud() {
    swap(cottonBud, injection);
}
void HeadSurgeryGameManager::ActiveEarLaser() {
    swap(laser, cottonBud);
}
// The caller chooses the hint. An index outside the list only logs a warning, and the tube still
// comes.
void HeadSurgeryGameManager::ActiveEarTube(int x) {
    hide_hint(x);
    swap(tube, laser);
}
void HeadSurgeryGameManager::ActiveEarSpray() {
    swap(spray, tube);
}
void HeadSurgeryGameManager::ActiveEarTissue() {
    swap(tissue, spray);
}
// The tool brought in is the stitch field, and ActiveEarIce takes the same field out again.
void HeadSurgeryGameManager::ActiveEarNeedle() {
    swap(stitch, tissue);
}
void HeadSurgeryGameManager::ActiveEarIce() {
    swap(ice, stitch);
}
void HeadSurgeryGameManager::ActiveLipInjection() {
    swap(injection, tissue);
}
void HeadSurgeryGameManager::ActiveLipSpray() {
    swap(spray, injection);
}
void HeadSurgeryGameManager::ActiveLipTube() {
    swap(tube, spray);
}
void HeadSurgeryGameManager::ActiveShoulderTissue() {
    swap(tissue, zit);
}
void HeadSurgeryGameManager::ActiveShoulderTube() {
    swap(tube, tissue);
}
void HeadSurgeryGameManager::ActiveShoulderIce() {
    swap(ice, tube);
}
void HeadSurgeryGameManager::ActiveShoulderPyodine() {
    swap(pyodine, ice);
}
// tissue1 is a second tissue: the shoulder chain runs zit, tissue, tube, ice, pyodine, tissue1,
// spray, and its first tissue has already been swapped out.
void HeadSurgeryGameManager::ActiveShoulderTissue1() {
    swap(tissue1, pyodine);
}
void HeadSurgeryGameManager::ActiveShoulderSpray() {
    swap(spray, tissue1);
}

// Names given here are how the registry knows the fields and methods. A new Active method needs
// its own entry to be found by name.
void HeadSurgeryGameManager::register_type() {
    using M = HeadSurgeryGameManager;
    auto b = engine::Registry::instance().add<M>("GeneralHospital_Module.HeadSurgeryGameManager");
    b.field("hints", &M::hints).field("tray", &M::tray);
    b.field("spray", &M::spray)
        .field("cotton", &M::cotton)
        .field("plier", &M::plier)
        .field("tissue", &M::tissue);
    b.field("bandage", &M::bandage).field("tweezer", &M::tweezer).field("laser", &M::laser);
    b.field("dropper", &M::dropper).field("pyodine", &M::pyodine).field("fingerCotton", &M::fingerCotton);
    b.field("injection", &M::injection).field("ice", &M::ice).field("tube", &M::tube);
    b.field("stitch", &M::stitch).field("cottonBud", &M::cottonBud).field("zit", &M::zit);
    b.field("tissue1", &M::tissue1).field("nail", &M::nail).field("boldInjury", &M::boldInjury);
    b.field("minorInjury", &M::minorInjury);
    b.method("ActiveSpray", &M::ActiveSpray).method("ActivePlier", &M::ActivePlier);
    b.method("ActiveTissue", &M::ActiveTissue).method("ActiveBandage", &M::ActiveBandage);
    b.method("ActiveTweezer", &M::ActiveTweezer).method("ActiveLaser", &M::ActiveLaser);
    b.method("ActiveCotton", &M::ActiveCotton).method("ActiveDropper", &M::ActiveDropper);
    b.method("ActivePyodine", &M::ActivePyodine).method("ActiveTissueFinger", &M::ActiveTissueFinger);
    b.method("ActiveFingerTweezer", &M::ActiveFingerTweezer)
        .method("ActiveFingerCotton", &M::ActiveFingerCotton);
    b.method("ActiveFingerBandage", &M::ActiveFingerBandage).method("ActiveArmTweezer", &M::ActiveArmTweezer);
    b.method("ActiveArmTissue", &M::ActiveArmTissue).method("ActiveArmPyodine", &M::ActiveArmPyodine);
    b.method("ActiveArmBandage", &M::ActiveArmBandage).method("ActiveKneeIce", &M::ActiveKneeIce);
    b.method("ActiveKneeSpray", &M::ActiveKneeSpray).method("ActiveKneeTube", &M::ActiveKneeTube);
    b.method("ActiveKneeStitch", &M::ActiveKneeStitch).method("ActiveKneeBandage", &M::ActiveKneeBandage);
    b.method("ActiveEarCottonBud", &M::ActiveEarCottonBud).method("ActiveEarLaser", &M::ActiveEarLaser);
    b.method("ActiveEarTube", &M::ActiveEarTube).method("ActiveEarSpray", &M::ActiveEarSpray);
    b.method("ActiveEarTissue", &M::ActiveEarTissue).method("ActiveEarNeedle", &M::ActiveEarNeedle);
    b.method("ActiveEarIce", &M::ActiveEarIce).method("ActiveLipInjection", &M::ActiveLipInjection);
    b.method("ActiveLipSpray", &M::ActiveLipSpray).method("ActiveLipTube", &M::ActiveLipTube);
    b.method("ActiveShoulderTissue", &M::ActiveShoulderTissue)
        .method("ActiveShoulderTube", &M::ActiveShoulderTube);
    b.method("ActiveShoulderIce", &M::ActiveShoulderIce);
    b.method("ActiveShoulderPyodine", &M::ActiveShoulderPyodine);
    b.method("ActiveShoulderTissue1", &M::ActiveShoulderTissue1);
    b.method("ActiveShoulderSpray", &M::ActiveShoulderSpray);
    // TrayAnim is a plain method that starts the sequence, while TrayAnimReverse is registered as
    // the sequence itself.
    b.method("TrayAnim", &M::TrayAnim);
    b.sequence("TrayAnimReverse", &M::TrayAnimReverse);
}

}  // namespace GeneralHospital_Module
