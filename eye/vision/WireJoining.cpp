/*
 * Runs the wire-joining game and its pointer effects. Wire halves take pointer events and share
 * one WireManager, which remembers the half that was pressed and the half now under the pointer. A
 * press stores the first, entering or leaving a half stores or clears the second, and a release
 * compares that second half with the pair set on the releasing half. On a match the manager shows
 * the whole wire, counts it and at six tells GamePlay3Manager that the game is finished. Around
 * this sit visual effects, timed by coroutines or moved along with the pointer.
 */
#include "eye/vision/WireJoining.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/iTween.h"
#include "eye/frame/ScaleLocal.h"
#include "eye/frame/SoundController_Eye.h"
#include "eye/vision/VisionLevel.h"

namespace eye {

namespace {

// The world point under the pointer, `depth` in front of the main camera.
bool pointer_world(float depth, engine::Vector3& out) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera `out` is left untouched, so callers use the point only when this
    // returns true.
    if (!camera) return false;
    engine::Vector3 p = engine::Input::mouse_position();
    out = camera->screen_to_world_point({p.x, p.y, depth});
    return true;
}

}  // namespace

// ---- manager

void WireManager::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _gamePlay3Manager = engine::find_object_of_type<GamePlay3Manager>();
    start_sequence(HintForWireE());
}

// The waits add up: the hint is switched on at 3, 9 and 15 s after Start. It is not switched off
// here, so a later call shows something new only if the hint object has gone inactive in between.
engine::Sequence WireManager::HintForWireE() {
    co_await engine::Wait{3};
    if (hintWireJoin) hintWireJoin->set_active(true);
    co_await engine::Wait{6};
    if (hintWireJoin) hintWireJoin->set_active(true);
    co_await engine::Wait{6};
    if (hintWireJoin) hintWireJoin->set_active(true);
}

// The pressed half's name picks the wire, and either half may be the pressed one: "3" and "3-1"
// both lead to wires[2], which is wire3.
void WireManager::EnableWire() {
    engine::Ref<engine::GameObject> wires[] = {wire1, wire2, wire3, wire4, wire5, wire6};
    const std::string name = SelectedFirstHalf ? SelectedFirstHalf->name() : "";
    for (int n = 1; n <= 6; ++n) {
        std::string half = std::to_string(n);
        if (name != half && name != half + "-1") continue;
        if (wires[n - 1]) wires[n - 1]->set_active(true);
        sound(_soundController, &SoundController_Eye::PLAY_WireSnapSound);
        break;
    }
    // Each call adds one join whatever the name was, so call this once per joined pair.
    ++countDoneWireJoin;
    CheckCounter();
}

void WireManager::CheckCounter() {
    // The test is for exactly six, so a count beyond that would not finish the game again.
    if (countDoneWireJoin != 6) return;
    engine::log_info("Game Play Completed");
    if (_gamePlay3Manager) _gamePlay3Manager->FinishGamePlay3();
    sound(_soundController, &SoundController_Eye::PLAY_GoodJobWithChimeAndApplaudSound);
}

void WireManager::StartTrail() {
    if (starTrail) starTrail->play();
}

void WireManager::StopTrail() {
    if (starTrail) starTrail->stop();
}

void WireManager::register_type() {
    using W = WireManager;
    // Only what is set from outside is registered as a field; the sound controller and game
    // manager are looked up in Start, and the selection and count are run-time state.
    engine::Registry::instance()
        .add<W>("WireManager")
        .field("wire1", &W::wire1)
        .field("wire2", &W::wire2)
        .field("wire3", &W::wire3)
        .field("wire4", &W::wire4)
        .field("wire5", &W::wire5)
        .field("wire6", &W::wire6)
        .field("hintWireJoin", &W::hintWireJoin)
        .field("starTrail", &W::starTrail)
        .method("EnableWire", &W::EnableWire)
        .method("CheckCounter", &W::CheckCounter)
        .method("StartTrail", &W::StartTrail)
        .method("StopTrail", &W::StopTrail);
}

// ---- halves

void Wire::Start() {
    // The pointer handlers use _wireManager without a test, so wireManagerGO must carry a
    // WireManager and Start must have run before the first event.
    if (wireManagerGO) _wireManager = wireManagerGO->get_component<WireManager>();
}

void Wire::ObjectPointerDown() {
    engine::log_info("PointerDown on object " + game_object().name());
    _wireManager->SelectedFirstHalf = &game_object();
    engine::Vector3 at;
    if (_wireManager->starTrail && pointer_world(0, at)) {
        // The trail is moved before it plays, so its first particles appear at the press and not
        // where the last drag ended.
        _wireManager->starTrail->transform().set_position(at);
        _wireManager->starTrail->play();
    }
}

void Wire::Drag() {
    engine::Vector3 at;
    if (_wireManager->starTrail && pointer_world(10, at))
        _wireManager->starTrail->transform().set_position(at);
}

void Wire::ObjectPointerEnter() {
    _wireManager->SelectedSecondHalf = &game_object();
    engine::log_info("PointerEnter on object " + game_object().name());
}

void Wire::ObjectPointerExit() {
    _wireManager->SelectedSecondHalf.reset();
    engine::log_info("PointerExit on object " + game_object().name());
}

void Wire::ObjectPointerUp() {
    engine::log_info("PointerUp on object " + game_object().name());
    // The second half is whatever ObjectPointerEnter stored last. With "2" pressed and "2-1" as
    // its pair, a release over "5-1" or over empty space returns here and leaves both halves in
    // place.
    if (!mySecondHalf || _wireManager->SelectedSecondHalf != mySecondHalf.get()) return;
    engine::log_info("Enable Desired wire");
    mySecondHalf->set_active(false);
    // EnableWire reads the half stored by the press. Hiding both halves around this call leaves
    // the whole wire in their place, and a hidden half can't be joined and counted twice.
    _wireManager->EnableWire();
    game_object().set_active(false);
    if (_wireManager->starTrail) _wireManager->starTrail->stop();
}

void Wire::register_type() {
    engine::Registry::instance()
        .add<Wire>("Wire")
        .field("mySecondHalf", &Wire::mySecondHalf)
        .field("wireManagerGO", &Wire::wireManagerGO)
        .method("ObjectPointerDown", &Wire::ObjectPointerDown)
        .method("Drag", &Wire::Drag)
        .method("ObjectPointerEnter", &Wire::ObjectPointerEnter)
        .method("ObjectPointerExit", &Wire::ObjectPointerExit)
        .method("ObjectPointerUp", &Wire::ObjectPointerUp);
}

void WireEnable::Start() {
    start_sequence(Pop());
}

// The wait is as long as the first tween, so the return to normal size starts when the growth to
// 1.3 ends; the pop takes 0.4 s in all.
engine::Sequence WireEnable::Pop() {
    scale_local(game_object(), 1.3f, 0.2f);
    co_await engine::Wait{0.2f};
    scale_local(game_object(), 1, 0.2f);
}

void WireEnable::register_type() {
    engine::Registry::instance().add<WireEnable>("WireEnable");
}

void TrailRendererWire::Update() {
    engine::Vector3 at;
    if (!pointer_world(0, at)) return;
    // The camera's depth is overwritten, so the object keeps z at -1 wherever the pointer goes.
    at.z = -1;
    transform().set_position(at);
}

void TrailRendererWire::register_type() {
    engine::Registry::instance().add<TrailRendererWire>("TrailRendererWire");
}

// ---- star hints

void HintForStar::OnEnable() {
    start_sequence(LightStars());
}

// Each entry takes 0.1 s, even an empty one, so ten stars keep the object active for 10 x 0.1 + 5
// = 6 s. Starting from OnEnable makes the whole run repeat at each activation.
engine::Sequence HintForStar::LightStars() {
    for (i = 0; i < static_cast<int>(hintStar.size()); ++i) {
        if (hintStar[i]) hintStar[i]->set_active(true);
        co_await engine::Wait{0.1f};
    }
    co_await engine::Wait{5};
    game_object().set_active(false);
}

void HintForStar::register_type() {
    engine::Registry::instance().add<HintForStar>("HintForStar").field("hintStar", &HintForStar::hintStar);
}

void StarHint::OnEnable() {
    start_sequence(Shrink());
}

engine::Sequence StarHint::Shrink() {
    scale_local(game_object(), 0, 2);
    co_await engine::Wait{2};
    game_object().set_active(false);
    // The scale is restored only after the star is hidden, so it doesn't flash at full size, and
    // the next activation shrinks from 1 again.
    transform().set_local_scale({1, 1, 1});
}

void StarHint::register_type() {
    engine::Registry::instance().add<StarHint>("StarHint");
}

void StarTrailGenerator::Update() {
    engine::Vector3 at;
    if (pointer_world(0, at)) {
        at.z = 0;
        transform().set_position(at);
    }
    if (engine::Input::get_mouse_button_down(0)) isDown = true;
    if (engine::Input::get_mouse_button_up(0)) isDown = false;
}

void StarTrailGenerator::OnEnable() {
    start_sequence(DropStars());
}

// Loops without an end of its own and keeps ticking when starGO is empty, so a star assigned later
// is picked up within 0.1 s.
engine::Sequence StarTrailGenerator::DropStars() {
    for (;;) {
        if (starGO) {
            engine::GameObject* copy = engine::Engine::current().instantiate(
                *starGO, parentOfStar ? &parentOfStar->transform() : nullptr);
            if (copy) {
                // Scale and position are set after the copy has its parent, so it starts at local
                // scale 1 and at the generator's current world position.
                copy->transform().set_local_scale({1, 1, 1});
                copy->transform().set_position(transform().position());
                go = copy;
            }
        }
        co_await engine::Wait{0.1f};
    }
}

void StarTrailGenerator::register_type() {
    engine::Registry::instance()
        .add<StarTrailGenerator>("StarTrailGenerator")
        .field("parentOfStar", &StarTrailGenerator::parentOfStar)
        .field("starGO", &StarTrailGenerator::starGO);
}

void Star::Start() {
    start_sequence(Shrink());
}

engine::Sequence Star::Shrink() {
    scale_local(game_object(), 0, 2);
    co_await engine::Wait{2};
    // A trail star is a throwaway copy, so it is destroyed where StarHint is only hidden for
    // reuse. At one drop every 0.1 s and 2 s of life, about 20 are alive at once.
    engine::destroy(&game_object());
}

void Star::register_type() {
    engine::Registry::instance().add<Star>("Star");
}

}  // namespace eye
