/*
 * Runs the patient's checkup with an oxygen mask, a blood-pressure cuff, a thermometer, a
 * stethoscope and a tablet. Each tool's constructor names its target collider and its table of
 * spots, and its on_hit places the tool, hides the hint and starts the treatment. The mask and
 * thermometer run on timers, while the cuff waits for BPToolScript, which counts the player's
 * presses and then calls BPToolDone. These three finish with particles, a sound and MoveBack. The
 * stethoscope has its own way back, which ends with the popup panel, and the tablet leaves for the
 * next scene.
 */
#include "injection/blooddraw/CheckupTools.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/tween/iTween.h"
#include "frame/Exit_HeartInjection.h"
#include "injection/blooddraw/GamePlayManagers.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/SceneSwitching.h"
#include "injection/frame/SmallComponents.h"
#include "kit/SetActive.h"

namespace Injection_Module {

namespace {

using V3 = engine::Vector3;

// Entry 0: a patient number outside 1 to 5.
const SpotTable kOxygenSpots{
    Spot::stay(),
    Spot::to(7, -27).working(0, -6, -100).done(-2, -7, -100),
    Spot::to(14, 224).working(10, 228, -100),
    Spot::to(5, 189).working(-7, 191, -100),
    Spot::to(10, 97).working(10, 117, -100).done(8, 124, -100),
    Spot::to(10, 106).working(10, 108, -100).done(8, 124, -100),
};

// Laid out like the oxygen table: the index is the patient number and entry 0 is the fallback, so
// the order must not change. Patient 1 is the only one with a turn, and patient 2 has no shrink.
const SpotTable kCuffSpots{
    Spot::stay().shrink(0.8f, 0.2f),
    Spot::to(51, -240).shrink(0.6f, 0.3f).turn(10, 0.2f).done(137, -192, -100),
    Spot::to(76, -107),
    Spot::to(49, -107).shrink(0.8f, 0.2f),
    Spot::to(66, -181).shrink(0.8f, 0.2f).done(182, -134, -100),
    Spot::to(61, -159).shrink(0.8f, 0.2f).done(182, -134, -100),
};

// Each entry shrinks the tool to the same 0.8, the fallback too; scaleTemperatureBar brings it
// back to 1 at the end.
const SpotTable kThermometerSpots{
    Spot::stay().shrink(0.8f, 0.2f),
    Spot::to(-80, -29).shrink(0.8f, 0.2f).done(-2, -7, -100),
    Spot::to(-73, 223).shrink(0.8f, 0.2f),
    Spot::to(-83, 184).shrink(0.8f, 0.2f),
    Spot::to(-74, 101).shrink(0.8f, 0.2f).done(8, 124, -100),
    Spot::to(-68, 107).shrink(0.8f, 0.2f).done(8, 124, -100),
};

// The 0.7 here is also the resting scale in sthethoToolCall, and pulseTool swells to 0.75 from it;
// change the three together.
const SpotTable kStethoscopeSpots{
    Spot::stay().shrink(0.7f, 0.2f),
    Spot::to(29, -159).shrink(0.7f, 0.2f).done(43, -156, -100),
    Spot::to(89, 42).shrink(0.7f, 0.2f),
    Spot::to(70, 2).shrink(0.7f, 0.2f),
    Spot::to(69, -78).shrink(0.7f, 0.2f).done(87, -60, -100),
    Spot::to(69, -68).shrink(0.7f, 0.2f).done(87, -60, -100),
};

// No shrink in these entries: ToolDone scales the tablet away by itself.
const SpotTable kTabletSpots{
    Spot::stay(),     Spot::to(-6, -18).done(-2, -7, -100), Spot::to(9, 234),
    Spot::to(0, 194), Spot::to(11, 107).done(8, 124, -100), Spot::to(13, 112).done(8, 124, -100),
};

using kit::set_active;

}  // namespace

// ---- oxygen mask

OxygenTool::OxygenTool() {
    targetName = "OxygenColl";
    spots = &kOxygenSpots;
}

void OxygenTool::on_hit(engine::Collider2D&) {
    sound(&SoundController::oxygenSound);
    set_active(OxygenParticles, true);
    positionSet();
    set_active(hintObject, false);
    start_sequence(oxygenToolDone());
}

// The particles started in on_hit run for three seconds. The scale returns to 1 before the way
// home because the tool may have been resized for the patient.
engine::Sequence OxygenTool::oxygenToolDone() {
    co_await engine::Wait{3};
    if (_gameMangaer1) _gameMangaer1->smileAnim();
    set_active(OxygenParticles, false);
    set_active(finishParticles, true);
    sound(&SoundController::DoneEffectSound);
    scale_local(game_object(), unit(1), 0.2f, engine::EaseType::Linear, true);
    start_sequence(MoveBack());
}

void OxygenTool::register_type() {
    engine::Registry::instance()
        .add<OxygenTool>("Injection_Module.OxygenTool")
        .base<ClassicTool>()
        .field("OxygenParticles", &OxygenTool::OxygenParticles)
        .sequence("oxygenToolDone", &OxygenTool::oxygenToolDone);
}

// ---- blood-pressure cuff

BPTool::BPTool() {
    targetName = "BpCollider";
    spots = &kCuffSpots;
    jumpsToFinger = true;
}

// No timer is started here. The rest depends on the BPToolScript found on moveableGO, which calls
// BPToolDone once the pumping is over.
void BPTool::on_hit(engine::Collider2D&) {
    if (moveableGO)
        if (auto* pump = moveableGO->get_component<BPToolScript>()) pump->BPReaderToolAnimateForward();
    positionSet();
    set_active(hintObject, false);
}

void BPTool::BPToolDone() {
    scale_local(game_object(), unit(1), 0.2f, engine::EaseType::Linear, true);
    set_active(finishParticles, true);
    sound(&SoundController::DoneEffectSound);
    start_sequence(MoveBack());
}

void BPTool::after_move_back() {
    if (_gameMangaer1) _gameMangaer1->DisablePainAnim();
}

void BPTool::register_type() {
    engine::Registry::instance()
        .add<BPTool>("Injection_Module.BPTool")
        .base<ClassicTool>()
        .method("BPToolDone", &BPTool::BPToolDone);
}

// Replaces whatever value the registered field was given, so each pump turns the needle by 15
// degrees.
void BPToolScript::Start() {
    randomBPValue = 15;
}

void BPToolScript::bulb(const engine::Sprite& look) {
    if (auto* picture = get_component<engine::Image>()) picture->sprite = look;
}

// Slides the gauge to x = -200, keeping its y and z; BPReaderToolAnimateBack returns it to -800.
// Presses count only after OpenAfterMeter has set toolProcessed.
void BPToolScript::BPReaderToolAnimateForward() {
    set_active(BpPressHint, true);
    toolRaycast->set_enabled(true);
    V3 p = BPReader->transform().local_position();
    move_local(*BPReader, {-200, p.y, p.z}, 0.5f, engine::EaseType::EaseOutBack);
    start_sequence(OpenAfterMeter());
}

engine::Sequence BPToolScript::OpenAfterMeter() {
    // Longer than the gauge's 0.5 s slide, so pumping cannot begin while it is still moving in.
    co_await engine::Wait{1.2f};
    toolProcessed = true;
}

void BPToolScript::BPReaderToolAnimateBack() {
    toolProcessed = false;
    V3 p = BPReader->transform().local_position();
    move_local(*BPReader, {-800, p.y, p.z}, 0.5f, engine::EaseType::EaseInBack);
}

// Six presses, each more than 0.3 s after the last, raise clicks from 0 to 6, and the seventh
// starts Finish. A quicker press before that shows the warning and sends the count back to 0.
// Presses made while toolProcessed is false are dropped and do not touch previousTime.
void BPToolScript::Press() {
    if (!toolProcessed) return;
    sound(&SoundController::bloodPressureSound);
    bulb(spriteOfMovableTool1);
    currentTime = engine::Time::time();
    // Once clicks is 6 the speed no longer matters, so a quick seventh press still finishes.
    if (currentTime - previousTime <= 0.3f && firstTime && clicks <= 5) {
        if (_slowdown) _slowdown->ShowPopup();
        set_active(slowDown, true);
        toolProcessed = false;
        start_sequence(ResetCount());
    } else if (clicks >= 6 && !done_) {
        // Closes the pump for the whole of Finish; done_ keeps Finish from starting twice.
        toolProcessed = false;
        done_ = true;
        set_active(BpPressHint, false);
        start_sequence(Finish());
    } else if (clicks <= 5) {
        ++clicks;
        // The first counted pump starts the pain animation and the next one ends it. ResetCount
        // leaves firstTime set, so the animation does not start again after a warning.
        if (firstTime) {
            if (_gameMangaer1) _gameMangaer1->DisablePainAnim();
        } else {
            if (_gameMangaer1) _gameMangaer1->PainAnim();
            firstTime = true;
        }
        start_sequence(Needle());
    }
    previousTime = currentTime;
}

void BPToolScript::Unpress() {
    bulb(spriteOfMovableTool2);
}

// Turns relative to the angle found after the wait. The wait and turn take 0.1 + 0.2 = 0.3 s, the
// same as the limit in Press, so a well-timed pump reads a settled needle. From 180, six pumps
// bring it to 180 - 6 * 15 = 90.
engine::Sequence BPToolScript::Needle() {
    co_await engine::Wait{0.1f};
    float z = niddle->transform().local_euler_angles().z;
    turn_local_z(*niddle, z - randomBPValue, 0.2f);
}

engine::Sequence BPToolScript::ResetCount() {
    clicks = 0;
    turn_local_z(*niddle, 180, 0.2f);
    // Covers the needle's 0.2 s return and is just over the 0.3 s limit, so the first press
    // accepted afterwards is not taken as too fast.
    co_await engine::Wait{0.32f};
    toolProcessed = true;
    // The warning belongs to the press that was too fast; left on, it would blink for the rest of the scene.
    set_active(slowDown, false);
}

// The gauge pops for 0.4 s, then the needle falls back to 180 over 2 s with its sound running. The
// cuff is told only after that, about 2.6 s after the last press.
engine::Sequence BPToolScript::Finish() {
    scale_local(*BPReader, unit(1.2f), 0.1f, engine::EaseType::Linear, true);
    sound(&SoundController::PlayBPMeterPop);
    co_await engine::Wait{0.1f};
    scale_local(*BPReader, unit(1), 0.3f, engine::EaseType::Linear, true);
    co_await engine::Wait{0.3f};
    sound(&SoundController::BPMeterDown, true);
    turn_local_z(*niddle, 180, 2);
    co_await engine::Wait{2.2f};
    sound(&SoundController::BPMeterDown, false);
    BPReaderToolAnimateBack();
    _bpTool->BPToolDone();
}

void BPToolScript::ObjectPointerDown() {
    if (!toolProcessed) return;
    sound(&SoundController::bloodPressureSound);
    bulb(spriteOfMovableTool1);
}

// A second way to pump, with its own counter and no speed check. With rotationValue at 0, the
// first release turns the needle to 170 and the sixteenth to 20.
void BPToolScript::ObjectPointerUp() {
    if (!toolProcessed) return;
    bulb(spriteOfMovableTool2);
    ++pressCount;
    rotationValue -= 10;
    engine::iTween::rotate_to(*niddle, {{"rotation", V3{0, 0, static_cast<float>(rotationValue + 180)}},
                                        {"time", 0.2f},
                                        {"easetype", engine::EaseType::EaseOutExpo},
                                        {"islocal", true}});
    // Clearing toolProcessed makes later releases return early, so the count cannot pass 16 and
    // BPToolDone runs once.
    if (pressCount == 16) {
        BPReaderToolAnimateBack();
        toolProcessed = false;
        _bpTool->BPToolDone();
    }
}

void BPToolScript::register_type() {
    using B = BPToolScript;
    engine::Registry::instance()
        .add<B>("Injection_Module.BPToolScript")
        .field("toolProcessed", &B::toolProcessed)
        .field("pressCount", &B::pressCount)
        .field("rotationValue", &B::rotationValue)
        .field("toolRaycast", &B::toolRaycast)
        .field("spriteOfMovableTool1", &B::spriteOfMovableTool1)
        .field("spriteOfMovableTool2", &B::spriteOfMovableTool2)
        .field("_bpTool", &B::_bpTool)
        .field("slowDown", &B::slowDown)
        .field("_gameMangaer1", &B::_gameMangaer1)
        .field("_slowdown", &B::_slowdown)
        .field("randomBPValue", &B::randomBPValue)
        .field("BPReader", &B::BPReader)
        .field("niddle", &B::niddle)
        .field("BpPressHint", &B::BpPressHint)
        .field("clicks", &B::clicks)
        .method("BPReaderToolAnimateForward", &B::BPReaderToolAnimateForward)
        .method("BPReaderToolAnimateBack", &B::BPReaderToolAnimateBack)
        .method("Press", &B::Press)
        .method("Unpress", &B::Unpress)
        .method("ObjectPointerDown", &B::ObjectPointerDown)
        .method("ObjectPointerUp", &B::ObjectPointerUp)
        .sequence("OpenAfterMeter", &B::OpenAfterMeter)
        .sequence("Needle", &B::Needle)
        .sequence("ResetCount", &B::ResetCount)
        .sequence("Finish", &B::Finish);
}

// ---- thermometer

ThermometerTool::ThermometerTool() {
    targetName = "TemperatueColl";
    spots = &kThermometerSpots;
    hintOnEnable = true;
}

void ThermometerTool::on_hit(engine::Collider2D&) {
    sound(&SoundController::checkTemperatureSound);
    sound(&SoundController::PlayThermometerSlide);
    thermometerBack->play_forward();
    positionSet();
    set_active(hintObject, false);
    // Started by name, so the string must match the one in register_type.
    start_sequence("scaleTemperatureBar");
}

engine::Sequence ThermometerTool::scaleTemperatureBar() {
    co_await engine::Wait{0.5f};
    sound(&SoundController::TemperatureIncrease, true);
    // From an empty bar this takes 24 steps: 23 reach 0.69, still under 0.7, and the next ends at
    // 0.72. At 0.05 s each that is about 1.2 s, and a bar already at 0.7 or more skips the loop.
    while (thermometerBar->fill_amount() < 0.7f) {
        co_await engine::Wait{0.05f};
        thermometerBar->set_fill_amount(thermometerBar->fill_amount() + 0.03f);
    }
    sound(&SoundController::TemperatureIncrease, false);
    sound(&SoundController::PlayTempAlert);
    co_await engine::Wait{1.5f};
    sound(&SoundController::PlayThermometerSlide);
    thermometerBack->play_reverse();
    set_active(finishParticles, true);
    sound(&SoundController::DoneEffectSound);
    if (_gameMangaer1) _gameMangaer1->smileAnim();
    scale_local(game_object(), unit(1), 0.2f, engine::EaseType::Linear, true);
    start_sequence(MoveBack());
}

void ThermometerTool::register_type() {
    using T = ThermometerTool;
    engine::Registry::instance()
        .add<T>("Injection_Module.ThermometerTool")
        .base<ClassicTool>()
        .field("thermometerBack", &T::thermometerBack)
        .field("thermometerBar", &T::thermometerBar)
        .sequence("scaleTemperatureBar", &T::scaleTemperatureBar);
}

// ---- stethoscope

SthethoTool::SthethoTool() {
    targetName = "SthethColl";
    spots = &kStethoscopeSpots;
    hintOnEnable = true;
}

// The base class's own start must still run. The search may find nothing, which SthethoMoveBack
// allows for.
void SthethoTool::Start() {
    ClassicTool::Start();
    exit = engine::find_object_of_type<frame::Exit_HeartInjection>();
}

void SthethoTool::on_hit(engine::Collider2D&) {
    sound(&SoundController::heartBeatSound, true);
    SthethoscopeMachine->play_forward();
    positionSet();
    set_active(hintObject, false);
    start_sequence(sthethoToolCall());
}

void SthethoTool::pulseTool() {
    pulse_scale(game_object(), unit(0.75f), 0.3f);
}

// Two spells of pulsing with a rest between them. The heartbeat begun in on_hit sounds until about
// 4.2 s after the hit: 0.22 + 1 + 0.5 + 2 + 0.5.
engine::Sequence SthethoTool::sthethoToolCall() {
    co_await engine::Wait{0.22f};
    health1->play_forward();
    health2->play_forward();
    pulseTool();
    co_await engine::Wait{1};
    // The pulse has no end of its own; left running, it would fight the scaling back to 0.7 for
    // the same transform.
    engine::iTween::stop(game_object());
    scale_local(game_object(), unit(0.7f), 0.2f, engine::EaseType::Linear, true);
    co_await engine::Wait{0.5f};
    pulseTool();
    co_await engine::Wait{2};
    engine::iTween::stop(game_object());
    // The lines stop where they are.
    health1->set_enabled(false);
    health2->set_enabled(false);
    co_await engine::Wait{0.5f};
    sound(&SoundController::heartBeatSound, false);
    SthethoscopeMachine->play_reverse();
    scale_local(game_object(), unit(1), 0.2f, engine::EaseType::Linear, true);
    co_await engine::Wait{0.3f};
    if (_gameMangaer1) _gameMangaer1->smileAnim();
    sound(&SoundController::DoneEffectSound);
    set_active(finishParticles, true);
    start_sequence(SthethoMoveBack());
}

// Used instead of MoveBack. The wait equals the 0.3 s given to homeUnderTray, so the tray picture
// appears as the tool arrives, and the smile begun in sthethoToolCall ends there.
engine::Sequence SthethoTool::SthethoMoveBack() {
    homeUnderTray(0.3f);
    co_await engine::Wait{0.3f};
    ShowTrayPicture();
    if (_gameMangaer1) _gameMangaer1->DisableSmileAnim();
    co_await engine::Wait{1};
    // With no exit object in the scene the request to stop is left in a static flag, which needs
    // no instance.
    if (exit)
        exit->StopIEnum();
    else
        frame::Exit_HeartInjection::stopAtLoading = true;
    if (_gameMangaer1) _gameMangaer1->PopupPanelEnable();
}

void SthethoTool::register_type() {
    using T = SthethoTool;
    // The name "MoveBack" stands here for SthethoMoveBack, not for the sequence the mask, cuff and
    // thermometer start.
    engine::Registry::instance()
        .add<T>("Injection_Module.SthethoTool")
        .base<ClassicTool>()
        .field("SthethoscopeMachine", &T::SthethoscopeMachine)
        .field("health1", &T::health1)
        .field("health2", &T::health2)
        .sequence("sthethoToolCall", &T::sthethoToolCall)
        .sequence("MoveBack", &T::SthethoMoveBack);
}

// ---- tablet

TabletTool::TabletTool() {
    targetName = "TabletColl";
    spots = &kTabletSpots;
    hintOnEnable = true;
}

void TabletTool::on_hit(engine::Collider2D&) {
    sound(&SoundController::PlayTakingTablet);
    if (_gameMangaer1) _gameMangaer1->smileAnim();
    positionSet();
    set_active(hintObject, false);
    start_sequence(ToolDone());
}

// The tablet is swallowed, so it shrinks to nothing and never goes back to the tray.
engine::Sequence TabletTool::ToolDone() {
    co_await engine::Wait{0.1f};
    if (moveableGO) scale_local(*moveableGO, unit(0), 0.3f, engine::EaseType::Linear, true);
    co_await engine::Wait{0.3f};
    sound(&SoundController::DoneEffectSound);
    set_active(finishParticles, true);
    // Gives the particles and sound time to be noticed before the scene is left; the switch comes
    // about 1.9 s after the hit. _switchNextScene is used unchecked, so the scene has to set it.
    co_await engine::Wait{1.5f};
    _switchNextScene->switchtoGP2Scene();
}

void TabletTool::register_type() {
    engine::Registry::instance()
        .add<TabletTool>("Injection_Module.TabletTool")
        .base<ClassicTool>()
        .field("_switchNextScene", &TabletTool::_switchNextScene)
        .sequence("ToolDone", &TabletTool::ToolDone);
}

}  // namespace Injection_Module
