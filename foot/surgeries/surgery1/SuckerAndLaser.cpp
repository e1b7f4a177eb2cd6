/*
 * Draws the blood from the cut, then burns the insects with a laser. Contact with the cut starts
 * Suck, which shrinks or grows the blood by its scale tween, returns the sucker and hands over
 * with the tray left out. The laser works while held: its lamp follows picking up and letting go,
 * frames make it flicker, and each finished insect lowers count. At zero, Finish puts the machine
 * away, reverses the zoom and hands over.
 */
#include "foot/surgeries/surgery1/SuckerAndLaser.h"

#include <vector>

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenScale.h"

namespace FootSurgery_Module {

using Sprites = std::vector<engine::Sprite>;
using ToolRef = engine::Ref<engine::GameObject>;

// ---- blood sucker

BloodSuckerScript::BloodSuckerScript() : AttachTool({14, 72, 0}, 1) {
    nativeSize = true;
}

void BloodSuckerScript::on_target(engine::Collider2D& cut) {
    cut.set_enabled(false);
    hide_hint();
    lock();
    // Remembered before placeUnder changes the parent; read later, it would name the cut's
    // surroundings instead of the tray.
    if (engine::Transform* parent = transform().parent()) tray = &parent->game_object();
    engine::GameObject& c = cut.game_object();
    // Placed beside the cut, not under it: Suck runs a scale tween on the cut, and a child would
    // be scaled along with it.
    if (engine::Transform* cutParent = c.transform().parent())
        placeUnder(cutParent->game_object(), {82, -400, 0});
    ++count;
    start_sequence(Suck(&c));
}

engine::Sequence BloodSuckerScript::Suck(engine::Ref<engine::GameObject> cut) {
    if (_suckingparticals) _suckingparticals->set_active(true);
    co_await engine::Wait{1.2f};
    if (auto* drain = cut->get_component<engine::TweenScale>()) drain->play_forward();
    play(&SoundController_Foot::SuckSound);
    co_await engine::Wait{1};
    // The particles go to the cut's parent, which the scale tween leaves alone, and to the cut
    // itself when it has no parent.
    engine::Transform* cutParent = cut->transform().parent();
    gameManager->EnableParticle(cutParent ? cutParent->game_object() : *cut);
    react(Emotion::None);
    co_await engine::Wait{0.5f};
    // Back under the tray before sliding home, as on_target moved the sucker to the cut's parent.
    if (tray) backUnder(*tray);
    slideHome();
    show_sprite(1);
    co_await engine::Wait{1};
    HandOverTrayStays();
    co_await engine::Wait{0.3f};
    // Now it marks the place to tap for the zoom.
    show_hint();
}

void BloodSuckerScript::register_type() {
    engine::Registry::instance()
        .add<BloodSuckerScript>("FootSurgery_Module.BloodSuckerScript")
        .base<AttachTool>()
        .field("_suckingparticals", &BloodSuckerScript::_suckingparticals)
        .field<Sprites>("sucker", &BloodSuckerScript::sprites)
        .field<ToolRef>("laser", &BloodSuckerScript::nextTool);
}

// ---- laser machine

PimpleMachineScript::PimpleMachineScript() : HoldTool({0, 151, 0}, -0.01f, 0.5f) {
    nativeSize = true;
}

// Switches whole objects, while Flicker switches only the laser's image, so lamp(false) hides the
// beam at any point of a flicker.
void PimpleMachineScript::lamp(bool on) {
    lightOn->game_object().set_active(on);
    laser->game_object().set_active(on);
}

void PimpleMachineScript::on_let_go() {
    // A contact still running is ended first, so letting go in the middle of a burn also ends the
    // work.
    if (touching) stopWork();
    lamp(false);
}

void PimpleMachineScript::on_touch(engine::Collider2D&) {
    play(&SoundController_Foot::LaserSound);
}

void PimpleMachineScript::on_leave() {
    play(&SoundController_Foot::PauseSound);
}

void PimpleMachineScript::on_frame() {
    start_sequence("Flicker");
}

// Both possible counts are even, so the last step has an odd i and leaves the laser image on. With
// 2 it goes off, waits 0.1 s and comes on; with 4 it does so twice, over 0.3 s. There is no wait
// after the last change.
engine::Sequence PimpleMachineScript::Flicker() {
    int changes = engine::Random::range(0, 2) == 0 ? 2 : 4;
    for (int i = 0; i < changes; ++i) {
        laser->set_enabled(i % 2 == 1);
        if (i + 1 < changes) co_await engine::Wait{0.1f};
    }
}

void PimpleMachineScript::on_done() {
    // Held locally so that the steps below keep to the same insect even if current changes on the
    // way.
    engine::Ref<engine::Collider2D> insect = current;
    engine::Image* look = worked();
    if (look) fade(*look, 0, 0.5f);
    play(&SoundController_Foot::PauseSound);
    showChildImage(insect->game_object(), 0, false);
    // A sequence of its own, so its 0.2 s delay does not hold up the counting below.
    start_sequence(Burnt(&insect->game_object()));
    insect->set_enabled(false);
    // Switching its box off ends the contact; the machine hears that end now.
    stopWork();
    // The count drops before finishing is looked at. The first seven insects return here; the
    // eighth brings it to 0 and starts Finish.
    if (--count != 0 || finishing) return;
    finishing = true;
    play(&SoundController_Foot::PauseSound);
    start_sequence("Finish");
}

engine::Sequence PimpleMachineScript::Burnt(engine::Ref<engine::GameObject> insect) {
    co_await engine::Wait{0.2f};
    gameManager->EnableParticle(*insect);
    react(Emotion::None);
}

engine::Sequence PimpleMachineScript::Finish() {
    // Leaves time for the last insect's 0.5 s fade and for Burnt before the machine is put away.
    co_await engine::Wait{1};
    lock();
    show_sprite(1);
    // Finish can begin while the machine is still held, so the lamp is put out here and not left
    // to on_let_go.
    lamp(false);
    slideHome();
    co_await engine::Wait{0.4f};
    if (auto* zoom = zoomScreen->get_component<engine::TweenScale>()) zoom->play_reverse();
    play(&SoundController_Foot::ZoomPanelScaleSound);
    blackImage->game_object().set_active(false);
    // The zoom gets a second to close before the next tool comes.
    co_await engine::Wait{1};
    HandOver();
}

// "laserMachine" and "stapler" bind to the inherited sprites and nextTool. Burnt takes an argument
// and is started directly, so only the two sequences started by name are listed.
void PimpleMachineScript::register_type() {
    engine::Registry::instance()
        .add<PimpleMachineScript>("FootSurgery_Module.PimpleMachineScript")
        .base<HoldTool>()
        .field("lightOn", &PimpleMachineScript::lightOn)
        .field("laser", &PimpleMachineScript::laser)
        .field("zoomScreen", &PimpleMachineScript::zoomScreen)
        .field("blackImage", &PimpleMachineScript::blackImage)
        .field<Sprites>("laserMachine", &PimpleMachineScript::sprites)
        .field<ToolRef>("stapler", &PimpleMachineScript::nextTool)
        .sequence("Flicker", &PimpleMachineScript::Flicker)
        .sequence("Finish", &PimpleMachineScript::Finish);
}

}  // namespace FootSurgery_Module
