/*
 * Tools that react to contact with a target collider and play out its treatment. The tweezer does
 * its whole part in one call, taking the object on first contact. The tube and the ointment switch
 * the target's collider off, lock themselves, raise count and leave the rest to a timed sequence.
 * That sequence brings the tool home, then either unlocks it for another target or, once
 * lastTarget() holds, calls HandOver(). The lock has to last through the sequence, because the
 * tool is moved and reparented between its waits.
 */
#include "foot/surgeries/surgery1/ExtractionTools.h"

#include <string>

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"

namespace FootSurgery_Module {

using Sprites = std::vector<engine::Sprite>;
using ToolRef = engine::Ref<engine::GameObject>;

// ---- tweezer

TweezerScript::TweezerScript() : CarryTool({0, 0, 0}) {}

void TweezerScript::on_target(engine::Collider2D& target) {
    // One object at a time: contacts are ignored while picked is set.
    if (picked) return;
    picked = true;
    engine::GameObject& object = target.game_object();
    take(object, game_object(), 1, {-132, 45, 0});
    if (auto* look = object.get_component<engine::Image>()) {
        // The picture in the tips is chosen by the object's name; an object with another name, or
        // without an image, leaves it as it was.
        if (object.name() == "Thorn") set_picture(*look, thorn, true);
        if (object.name() == "Pin") set_picture(*look, pin, true);
    }
    play(&SoundController_Foot::PullOutObjectsSound);
    showChildImage(object, 0, false);
    if (auto* slideIn = plate->get_component<engine::TweenPosition>()) slideIn->play_forward();
    gameManager->EnableParticle(object);
    if (cameraShake) cameraShake->PlayTween();
    react(Emotion::Sad);
    // Both levels are checked, so without a grandparent the finish particles stay where they are.
    if (engine::Transform* parent = transform().parent())
        if (engine::Transform* grand = parent->parent())
            gameManager->finishParticles->transform().set_parent(grand, true);
}

void TweezerScript::register_type() {
    engine::Registry::instance()
        .add<TweezerScript>("FootSurgery_Module.TweezerScript")
        .base<CarryTool>()
        .field("thorn", &TweezerScript::thorn)
        .field("pin", &TweezerScript::pin)
        .field("plate", &TweezerScript::plate)
        .field("cameraShake", &TweezerScript::cameraShake)
        .field<bool>("dirtPicked", &TweezerScript::picked);
}

// ---- tube

TubeScript::TubeScript() : AttachTool({134, 9, 0}, 4) {
    nativeSize = true;
}

void TubeScript::on_target(engine::Collider2D& wound) {
    // True from the first contact until Treat has sent the tube home, so a second wound touched
    // meanwhile neither starts another treatment nor raises count.
    if (woundEnable) return;
    engine::GameObject& w = wound.game_object();
    detach();
    lock();
    setOwnCollider(false);
    wound.set_enabled(false);
    woundEnable = true;
    hide_hint();
    showChildImage(w, 1, false);
    transform().set_parent(&w.transform(), true);
    w.transform().set_as_last_sibling();
    engine::Ref<engine::Image> gel;
    if (engine::GameObject* g = child(w, 0)) {
        // Done after the tube has joined the wound, so the gel ends up past the tube in the child
        // order.
        g->transform().set_as_last_sibling();
        gel = g->get_component<engine::Image>();
    }
    ++count;
    start_sequence(Treat(&w, gel));
}

// The wound's name picks the stroke. "SmallWound (3)" gives place 2, so the tube starts at
// tubePos[2], slides to (214, 107, 0) and returns; "ScrewWoundGO" gives 3 and slides to (130, -84,
// 0). An unknown name gives -1, which skips the stroke, as does a place beyond the end of tubePos,
// but the gel steps still run.
engine::Sequence TubeScript::Treat(engine::Ref<engine::GameObject> wound, engine::Ref<engine::Image> gel) {
    const std::string& name = wound->name();
    int place = name == "SmallWound (1)"   ? 0
                : name == "SmallWound (2)" ? 1
                : name == "SmallWound (3)" ? 2
                : name == "ScrewWoundGO"   ? 3
                                           : -1;
    if (place >= 0 && static_cast<size_t>(place) < tubePos.size()) {
        engine::Vector3 start = tubePos[static_cast<size_t>(place)];
        // A move still running on the tube would work against the start position set next.
        engine::iTween::stop(game_object(), "move");
        transform().set_local_position(start);
        slideTo(place == 3 ? engine::Vector3{130, -84, 0} : engine::Vector3{214, 107, 0}, 0.5f);
        // As long as the slide itself, so the way back begins when the way out ends.
        co_await engine::Wait{0.5f};
        slideTo(start, 0.5f);
    }
    co_await engine::Wait{1};
    if (gel) {
        if (auto* grow = gel->get_component<engine::TweenScale>()) grow->play_forward();
    }
    play(&SoundController_Foot::TubeSound);
    co_await engine::Wait{0.5f};
    // The fade takes 1.5 s, and the two waits that follow, 1 s and 0.5 s, add up to the same, so
    // the wound is switched off just as the gel has gone.
    if (gel) fade(*gel, 0, 1.5f);
    co_await engine::Wait{1};
    gameManager->EnableParticle(gel ? gel->game_object() : *wound);
    react(Emotion::None);
    // The tube must leave the wound before the wound is deactivated below, or it would disappear
    // with its parent.
    backUnder(*tray);
    co_await engine::Wait{0.5f};
    wound->set_active(false);
    slideHome();
    show_sprite(1);
    toggleCap();
    woundEnable = false;
    // More wounds to come: the tube stays locked for another 1.5 s after it starts home. Its own
    // collider, switched off in on_target, has to come back on as well, or no further wound could
    // be touched.
    if (!lastTarget()) {
        co_await engine::Wait{1.5f};
        unlock();
        setOwnCollider(true);
        co_return;
    }
    hide_hint();
    co_await engine::Wait{1};
    cap->set_active(false);
    HandOver();
}

// "tubes" and "ointment" bind to the inherited sprites and nextTool, so the tool that follows is
// set under the name "ointment".
void TubeScript::register_type() {
    engine::Registry::instance()
        .add<TubeScript>("FootSurgery_Module.TubeScript")
        .base<AttachTool>()
        .field("tray", &TubeScript::tray)
        .field("tubePos", &TubeScript::tubePos)
        .field<Sprites>("tubes", &TubeScript::sprites)
        .field<ToolRef>("ointment", &TubeScript::nextTool);
}

// ---- ointment

OintmentScript::OintmentScript() : AttachTool({0, 16, 0}, 2) {}

// The parent is remembered now because on_target moves the ointment under the cut's parent, and
// Squeeze needs the first one to put it back. The medicine pictures fade to 0 in no time, so they
// start out invisible.
void OintmentScript::Start() {
    if (engine::Transform* parent = transform().parent()) tempParent = &parent->game_object();
    for (auto& m : medicine)
        fade(*m, 0, 0);
}

void OintmentScript::on_let_go() {
    toggleCap();
    transform().set_local_scale(engine::Vector3::one());
}

void OintmentScript::on_target(engine::Collider2D& cut) {
    engine::GameObject& c = cut.game_object();
    // It joins the cut's parent, not the cut, so it does not depend on the cut that Squeeze
    // deactivates.
    if (engine::Transform* parent = c.transform().parent()) transform().set_parent(parent, true);
    lock();
    detach();
    slideTo({-350, 300, 0}, 0.3f);
    cut.set_enabled(false);
    hide_hint();
    tilt(true);
    engine::Ref<engine::Image> gel;
    if (engine::GameObject* g = child(c, 0)) gel = g->get_component<engine::Image>();
    ++count;
    start_sequence(Squeeze(&c, gel));
}

engine::Sequence OintmentScript::Squeeze(engine::Ref<engine::GameObject> cut,
                                         engine::Ref<engine::Image> gel) {
    co_await engine::Wait{1};
    play(&SoundController_Foot::OintmentSound);
    medicineParticle->play();
    co_await engine::Wait{0.5f};
    // The gel takes 0.5 s to appear and the next wait is 1.5 s, so it stays fully visible for 1 s
    // before it fades out again.
    if (gel) fade(*gel, 1, 0.5f);
    co_await engine::Wait{1.5f};
    if (gel) fade(*gel, 0, 0.5f);
    co_await engine::Wait{1};
    gameManager->EnableParticle(*cut);
    react(Emotion::None);
    co_await engine::Wait{0.5f};
    cut->set_active(false);
    backUnder(*tempParent);
    lock();
    tilt(false);
    co_await engine::Wait{0.2f};
    slideHome();
    // on_pick_up toggled the cap; a finished treatment answers it with this second toggle.
    toggleCap();
    show_sprite(1);
    if (!lastTarget()) {
        co_await engine::Wait{1.5f};
        unlock();
        co_return;
    }
    lock();
    co_await engine::Wait{1};
    HandOver();
}

void OintmentScript::register_type() {
    engine::Registry::instance()
        .add<OintmentScript>("FootSurgery_Module.OintmentScript")
        .base<AttachTool>()
        .field("medicine", &OintmentScript::medicine)
        .field("medicineParticle", &OintmentScript::medicineParticle)
        .field<Sprites>("ointmentImages", &OintmentScript::sprites)
        .field<ToolRef>("bloodSucker", &OintmentScript::nextTool);
}

}  // namespace FootSurgery_Module
