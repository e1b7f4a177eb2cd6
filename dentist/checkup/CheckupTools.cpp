/*
 * Four check-up tools and two read-outs are driven here by timed sequences. A tool reacts while
 * the manager's processedTool equals its number; on its target it is snapped into place and
 * begin_step runs its effect. Its MoveBackE then returns it to the tray and ends with next_tool,
 * which hands the turn to the following tool, so that call has to stay last. The tools share the
 * patient's SetExpression, looked up at the start and again later by timer, and reach it through
 * face().
 */
#include "dentist/checkup/CheckupTools.h"

#include <string>

#include "dentist/DentistTween.h"
#include "dentist/checkup/GameplayCommonManager.h"
#include "dentist/checkup/PatientFace.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"

namespace dentist {

using engine::EaseType;

// ---- the check-up tool

CheckupTool::CheckupTool(int number) : number_(number) {}

void CheckupTool::Start() {
    _gameplayCommonManager = engine::find_object_of_type<GameplayCommonManager>();
    findFace();
}

void CheckupTool::findFace() {
    _setExpression = engine::find_object_of_type<SetExpression>();
}

bool CheckupTool::gate_open() const {
    // Without a manager the gate stays shut. Once the mask has passed its turn on, processedTool
    // is 2 and the thermometer alone gets through.
    return _gameplayCommonManager && _gameplayCommonManager->processedTool == number_;
}

// Taking the expression as a member pointer lets one null test cover all the tools' calls; while
// no face is found they do nothing.
void CheckupTool::face(void (SetExpression::*expression)()) {
    if (_setExpression) (_setExpression.get()->*expression)();
}

void CheckupTool::on_pick_up() {
    DentistBarTool::on_pick_up();
    face(&SetExpression::StopFace);
}

void CheckupTool::on_let_go() {
    DentistBarTool::on_let_go();
    face(&SetExpression::StartFace);
}

void CheckupTool::on_target(engine::Collider2D& target) {
    // A contact counts only while the tool can move; otherwise a further contact would start the
    // step again.
    if (!canMove) return;
    attach(target);
    engine::Vector3 at = target.transform().local_position();
    engine::Vector2 offset = placeOffset();
    // The offset is added to the target's local x and y, and z is the target's own. With a target
    // at (100, 200), the thermometer's offset of (41, -72) puts it at (141, 128).
    transform().set_local_position({at.x + offset.x, at.y + offset.y, at.z});
    begin_step();
}

void CheckupTool::next_tool() {
    // The pulse goes off before the turn moves on and the manager lights the next slot.
    set_pulse(false);
    if (_gameplayCommonManager) _gameplayCommonManager->NextTool();
}

void CheckupTool::register_type() {
    engine::Registry::instance()
        .add<CheckupTool>("dentist.CheckupTool")
        .base<DentistBarTool>()
        .field("_gameplayCommonManager", &CheckupTool::_gameplayCommonManager)
        .field("_setExpression", &CheckupTool::_setExpression);
}

// ---- oxygen mask

OxygenMaskTool::OxygenMaskTool() : CheckupTool(1) {
    targetTag = "OxygenMaskCollider";
    movableSprite = "Common/oxygen";
    stationarySprite = "Common/tray-oxygen";
    handPivot = {0.82f, 0.8f};
}

void OxygenMaskTool::Start() {
    CheckupTool::Start();
    set_active(preHint2, true);
    start_sequence("LateRefrenceAssignerE");
}

// The face may appear after this tool has started, so it is looked for again at 1.5 s and at 3 s,
// each time only if still missing.
engine::Sequence OxygenMaskTool::LateRefrenceAssignerE() {
    co_await engine::Wait{1.5f};
    if (!_setExpression) {
        engine::log_info("AssignedLAte");
        findFace();
    }
    co_await engine::Wait{1.5f};
    if (!_setExpression) {
        engine::log_info("AssignedLAte again");
        findFace();
    }
}

// Unlike the other tools, the mask can't be used until a face is found, even when it is its turn.
bool OxygenMaskTool::gate_open() const {
    return _setExpression && CheckupTool::gate_open();
}

void OxygenMaskTool::on_pick_up() {
    CheckupTool::on_pick_up();
    set_active(preHint1, true);
    // preHint2 is shown from the start until the first pick-up; letting the tool go hides preHint1
    // but does not bring preHint2 back.
    set_active(preHint2, false);
}

void OxygenMaskTool::on_let_go() {
    CheckupTool::on_let_go();
    set_active(preHint1, false);
}

void OxygenMaskTool::begin_step() {
    face(&SetExpression::Simple);
    set_active(preHint1, false);
    set_active(oxygenParticle, true);
    start_sequence("MoveBackE");
}

// After the pop the mask works for 4 s, then the finish effect shows for 2 s, so the return starts
// 6 s after the pop. The mask's sound is stopped before the done effect plays.
engine::Sequence OxygenMaskTool::MoveBackE() {
    co_await dentist::pop(game_object());
    if (auto* b = bank()) b->PlayOxygenMaskSound();
    co_await engine::Wait{4};
    set_active(finishParticle, true);
    co_await engine::Wait{2};
    set_active(finishParticle, false);
    set_active(oxygenParticle, false);
    if (auto* b = bank()) {
        b->StopOxygenMaskSound();
        b->PlayDoneEffectSound();
    }
    return_to_tray(MyConstants::moveBackSpeed, EaseType::Linear);
    face(&SetExpression::StartFace);
    // moveBackSpeed is a duration here: waiting as long as the return takes brings the tool to its
    // tray before the face turns happy and the next turn starts.
    co_await engine::Wait{MyConstants::moveBackSpeed};
    face(&SetExpression::Happy);
    next_tool();
}

// The hint member comes from the base class but is registered under a name of its own for each
// tool, hint1 here and hint2 to hint4 below.
void OxygenMaskTool::register_type() {
    using T = OxygenMaskTool;
    engine::Registry::instance()
        .add<T>("OxygenMaskTool")
        .base<CheckupTool>()
        .field("oxygenParticle", &T::oxygenParticle)
        .field<engine::Ref<engine::GameObject>>("hint1", &T::hint)
        .field("preHint1", &T::preHint1)
        .field("preHint2", &T::preHint2)
        .sequence("LateRefrenceAssignerE", &T::LateRefrenceAssignerE)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- thermometer

TemperatureTool::TemperatureTool() : CheckupTool(2) {
    targetTag = "TemperatureToolCollider";
    movableSprite = "Common/tempreture";
    stationarySprite = "Common/tray-tempreture";
}

void TemperatureTool::Start() {
    CheckupTool::Start();
    start_sequence("LateRefrenceAssignerE");
}

engine::Sequence TemperatureTool::LateRefrenceAssignerE() {
    // One more search after 3 s, made whether or not the first one succeeded; its result replaces
    // the old reference.
    co_await engine::Wait{3};
    findFace();
}

void TemperatureTool::begin_step() {
    face(&SetExpression::Simple);
    if (auto* b = bank()) b->PlayThempratureAttached();
    set_active(temperatureValue, true);
    set_active(temperatureMachine, true);
    start_sequence("MoveBackE");
}

engine::Sequence TemperatureTool::MoveBackE() {
    co_await dentist::pop(game_object());
    // Long enough for MachineOfThermometer's slowest count, from 50 to 103 in steps of 0.1 s,
    // which takes about 5.3 s before its closing pulse.
    co_await engine::Wait{7};
    set_active(finishParticle, true);
    co_await engine::Wait{2};
    set_active(finishParticle, false);
    if (auto* b = bank()) b->PlayDoneEffectSound();
    set_active(temperatureValue, false);
    return_to_tray(MyConstants::moveBackSpeed, EaseType::Linear);
    face(&SetExpression::StartFace);
    co_await engine::Wait{MyConstants::moveBackSpeed};
    face(&SetExpression::Happy);
    // The slide takes 1 s but is not awaited, so the next tool's turn begins while the machine is
    // still moving.
    if (temperatureMachine) dentist::move_local(*temperatureMachine, {-771, -53, 0}, 1);
    next_tool();
}

void TemperatureTool::register_type() {
    using T = TemperatureTool;
    engine::Registry::instance()
        .add<T>("TemperatureTool")
        .base<CheckupTool>()
        .field("temperatureMachine", &T::temperatureMachine)
        .field("temperatureValue", &T::temperatureValue)
        .field<engine::Ref<engine::GameObject>>("hint2", &T::hint)
        .sequence("LateRefrenceAssignerE", &T::LateRefrenceAssignerE)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- heart monitor

HeartTool::HeartTool() : CheckupTool(3) {
    targetTag = "HeartToolCollider";
    movableSprite = "Common/heart-machine-2";
    stationarySprite = "Common/tray-heart-machine";
}

void HeartTool::Start() {
    CheckupTool::Start();
    start_sequence("LateRefrenceAssignerE");
}

engine::Sequence HeartTool::LateRefrenceAssignerE() {
    co_await engine::Wait{3};
    findFace();
}

void HeartTool::begin_step() {
    set_active(heartMachine, true);
    // This expression also switches on the shaking, which lasts until another expression is set.
    face(&SetExpression::PainExtreme);
    start_sequence("MoveBackE");
}

engine::Sequence HeartTool::MoveBackE() {
    if (auto* b = bank()) b->PlayHeartbeatSound();
    set_look(beatingSprite);
    co_await engine::Wait{0.1f};
    // With the 0.1 s before the loop, twenty waits on the normal look and nineteen on the beating
    // one make 40 x 0.1 = 4 s. The break in the last pass keeps the flicker from ending on the
    // beating look.
    for (int i = 0; i < 20; ++i) {
        set_look(movableSprite);
        co_await engine::Wait{0.1f};
        if (i == 19) break;
        set_look(beatingSprite);
        co_await engine::Wait{0.1f};
    }
    if (auto* b = bank()) b->StopHeartbeatSound();
    set_look(movableSprite);
    // The upper bound is excluded, so the draw is 0 or 1: an even chance of pain or happy.
    face(engine::Random::range(0, 2) == 1 ? &SetExpression::Pain : &SetExpression::Happy);
    set_active(finishParticle, true);
    co_await engine::Wait{2};
    set_active(finishParticle, false);
    if (auto* b = bank()) b->PlayDoneEffectSound();
    return_to_tray(MyConstants::moveBackSpeed, engine::kDefaultEase);
    face(&SetExpression::StartFace);
    co_await engine::Wait{MyConstants::moveBackSpeed};
    // The monitor stays visible until the tool has had time to reach its tray.
    set_active(heartMachine, false);
    next_tool();
}

void HeartTool::register_type() {
    using T = HeartTool;
    engine::Registry::instance()
        .add<T>("HeartTool")
        .base<CheckupTool>()
        .field("heartMachine", &T::heartMachine)
        .field<engine::Ref<engine::GameObject>>("hint3", &T::hint)
        .sequence("LateRefrenceAssignerE", &T::LateRefrenceAssignerE)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- blood-pressure cuff

StethoTool::StethoTool() : CheckupTool(4) {
    targetTag = "StethoToolCollider";
    movableSprite = "Common/bp";
    stationarySprite = "Common/tray-bp";
}

void StethoTool::Start() {
    CheckupTool::Start();
    start_sequence("LateRefrenceAssignerE");
}

engine::Sequence StethoTool::LateRefrenceAssignerE() {
    co_await engine::Wait{3};
    findFace();
}

void StethoTool::begin_step() {
    face(&SetExpression::Simple);
    // This opens pumping(), and from here pointer presses squeeze the bulb instead of dragging. No
    // return is started here, because the eleventh release does that.
    isCollided = true;
    set_active(hint4_2, true);
    set_active(stethoMachine, true);
    if (auto* b = bank()) b->PlayPuttingTeethBackSound();
    start_sequence("PopE");
}

// The pop has to be awaited, which the plain function begin_step can't do, so it gets a sequence
// of its own.
engine::Sequence StethoTool::PopE() {
    co_await dentist::pop(game_object());
}

void StethoTool::ObjectPointerDown() {
    if (!pumping()) return;
    set_look(squeezedSprite);
    if (auto* b = bank()) b->PlayBP_CheckSound();
}

void StethoTool::ObjectPointerUp() {
    // Outside pumping a release is an ordinary drag release and belongs to the base class.
    if (!pumping()) {
        CheckupTool::ObjectPointerUp();
        return;
    }
    set_look(movableSprite);
    ++pressCount;
    // The needle gets an absolute angle, counted down from -180: the first release turns it to
    // -190, the eleventh to -290.
    rotationValue -= 10;
    if (niddleOfStethoMachine)
        dentist::rotate_local(*niddleOfStethoMachine, {0, 0, static_cast<float>(rotationValue)}, 0.4f);
    if (pressCount > 10) {
        // Set before the sequence starts: it closes pumping(), so further releases neither count
        // nor start a second return.
        toolProcessed = true;
        if (auto* b = bank()) b->PlayHeartbeatBeep();
        start_sequence("MoveBackE");
    }
}

engine::Sequence StethoTool::MoveBackE() {
    set_look(movableSprite);
    set_active(finishParticle, true);
    set_active(hint4_2, false);
    co_await engine::Wait{3};
    set_active(finishParticle, false);
    if (auto* b = bank()) b->PlayDoneEffectSound();
    return_to_tray(MyConstants::moveBackSpeed, engine::kDefaultEase);
    face(&SetExpression::StartFace);
    co_await engine::Wait{0.2f};
    if (stethoMachine) dentist::move_local(*stethoMachine, {-900, 322, 0}, 1);
    face(engine::Random::range(0, 2) == 1 ? &SetExpression::Pain : &SetExpression::Happy);
    next_tool();
}

void StethoTool::register_type() {
    using T = StethoTool;
    engine::Registry::instance()
        .add<T>("StethoTool")
        .base<CheckupTool>()
        .field("stethoMachine", &T::stethoMachine)
        .field("niddleOfStethoMachine", &T::niddleOfStethoMachine)
        .field<engine::Ref<engine::GameObject>>("hint4", &T::hint)
        .field("hint4_2", &T::hint4_2)
        .sequence("LateRefrenceAssignerE", &T::LateRefrenceAssignerE)
        .sequence("PopE", &T::PopE)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- read-outs

void MachineOfThermometer::OnEnable() {
    // OnEnable can run again whenever the object is reactivated; the flag keeps the first reading
    // instead of drawing and counting anew.
    if (started_) return;
    started_ = true;
    random = engine::Random::range(98, 104);
    start_sequence("TemperatureValueE");
}

engine::Sequence MachineOfThermometer::TemperatureValueE() {
    if (auto* b = SoundController_Dentist::live()) b->TemperatureSound(true);
    // The value is raised before the wait, so the first number shown is 51. A reading of 98 takes
    // 48 steps, about 4.8 s.
    while (value < random) {
        ++value;
        co_await engine::Wait{0.1f};
        if (txtValue) txtValue->text = std::to_string(value);
        if (txtValueThermometer) txtValueThermometer->text = std::to_string(value);
    }
    if (auto* b = SoundController_Dentist::live()) b->TemperatureSound(false);
    dentist::scale_local(game_object(), dentist::uniform(1.2f), 0.15f);
    // The scaling runs by itself, so this wait lets the swelling finish before the shrinking
    // starts.
    co_await engine::Wait{0.15f};
    dentist::scale_local(game_object(), dentist::uniform(1), 0.15f);
    // The read-out holds no reference to the face and looks it up only when the result is ready.
    if (auto* face = engine::find_object_of_type<SetExpression>()) {
        if (value < 100)
            face->Happy();
        else
            face->Pain();
    }
}

void MachineOfThermometer::register_type() {
    using M = MachineOfThermometer;
    engine::Registry::instance()
        .add<M>("MachineOfThermometer")
        .field("txtValue", &M::txtValue)
        .field("txtValueThermometer", &M::txtValueThermometer)
        .field("value", &M::value)
        .sequence("TemperatureValueE", &M::TemperatureValueE);
}

engine::Sequence HeartbeatAnimation::HeartbeatAnimationE() {
    // Looked up once for the endless loop; without an image the loop keeps its timing and changes
    // nothing. A full cycle of both looks takes 0.4 s.
    auto* image = get_component<engine::Image>();
    co_await engine::Wait{0.1f};
    for (;;) {
        if (image) image->sprite = engine::Sprite::placeholder("Common/heart-machine-4");
        co_await engine::Wait{0.2f};
        if (image) image->sprite = engine::Sprite::placeholder("Common/heart-machine-5");
        co_await engine::Wait{0.2f};
    }
}

void HeartbeatAnimation::register_type() {
    engine::Registry::instance()
        .add<HeartbeatAnimation>("HeartbeatAnimation")
        .sequence("HeartbeatAnimationE", &HeartbeatAnimation::HeartbeatAnimationE);
}

}  // namespace dentist
