/*
 * Brings one tray tool after another into play and shows where it has to go. A subclass calls
 * activate to choose the tool and start the hand hint, and showReady to mark it as usable. The
 * tools and the hint points are parallel lists read with the same number, so their order must
 * match. There is one emitter for each of the two effects, moved to wherever it is needed.
 */
#include "heart/ToolSequencer.h"

#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "heart/HeartMotions.h"
#include "heart/Lookup.h"

namespace heart {

namespace {

// The parent is set first because the position is local to it. A new call takes the emitter away
// from the object it was under before.
void put_under(engine::ParticleSystem& particles, engine::GameObject& parent, const engine::Vector3& local) {
    particles.transform().set_parent(&parent.transform(), false);
    particles.transform().set_local_position(local);
    particles.play();
}

}  // namespace

// With five tools, 0 to 4 pass, while -1 and 5 raise a missing reference.
engine::GameObject& ToolSequencer::slot(int n) const {
    if (n < 0 || n >= static_cast<int>(tools.size())) engine::throw_missing_reference("tool slot");
    return *tools[static_cast<size_t>(n)];
}

// Only the slot changes its drawing order; the tag goes to `active`, which may be another object
// than the slot.
void ToolSequencer::activate(int n, engine::GameObject& active, const std::string& tag) {
    slot(n).transform().set_as_last_sibling();
    tool = &active;
    active.set_tag(tag);
    start_sequence(Drager_hint(n));
}

engine::Sequence ToolSequencer::Drager_hint(int i) {
    if (i < 0 || i >= static_cast<int>(Drag_hintPointer.size()))
        engine::throw_missing_reference("hint point");
    return heart::hand_hint(Drag_Hint, Drag_Hint_IntialPostion, Drag_hintPointer[static_cast<size_t>(i)]);
}

void ToolSequencer::showReady(engine::GameObject& t, engine::GameObject& pulsing, bool sound) {
    put_under(*ToolEnableParticle, t, {0, 0, -10});
    if (sound) _sc->PlayToolBeginSound();
    heart::need<engine::TweenScale>(pulsing).set_enabled(true);
    heart::need<engine::Image>(t).set_color({1, 1, 1, 1});
}

void ToolSequencer::playFinishParticles(engine::GameObject& parent, const engine::Vector3& local,
                                        bool sound) {
    put_under(*FinishParticles, parent, local);
    if (sound) _sc->particlesEffect();
}

// The scale at the call is taken as the rest scale, so the object should be at rest: with scale 1
// and a growth of 0.1, the scales passed are 1.1 and 1.
engine::Sequence ToolSequencer::Pop(engine::GameObject* obj) {
    engine::Vector3 s = obj->transform().local_scale();
    return heart::pop(obj, s + popGrow_, s, popHold_);
}

void ToolSequencer::register_type() {
    engine::Registry::instance()
        .add<ToolSequencer>("heart.ToolSequencer")
        .field("tools", &ToolSequencer::tools)
        .field("Drag_hintPointer", &ToolSequencer::Drag_hintPointer)
        .field("Drag_Hint", &ToolSequencer::Drag_Hint)
        .field("Drag_Hint_IntialPostion", &ToolSequencer::Drag_Hint_IntialPostion)
        .field("FinishParticles", &ToolSequencer::FinishParticles)
        .field("ToolEnableParticle", &ToolSequencer::ToolEnableParticle)
        .sequence("Drager_hint", &ToolSequencer::Drager_hint)
        .sequence("Pop", &ToolSequencer::Pop);
}

}  // namespace heart
