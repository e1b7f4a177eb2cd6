/*
 * Keeps the order of the heart-repair steps, moved on by messages that arrive by method name.
 * Start brings on the first pipe, and NextPipe follows with the weight machine and the laser;
 * after that laser, syringe, gel tube, spray and paddles each hand over to the next. ShockAnimE
 * ends the tool part by setting isGameplayDone, which the wall pipes read before they let
 * themselves be pulled off. Each pulled pipe then calls GamePlayEnd.
 */
#include "heart/repair/HER_SubManager.h"

#include "engine/Engine.h"
#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "heart/HeartMotions.h"
#include "heart/HeartTween.h"
#include "heart/transplant/HS_PopupManager.h"

namespace heart {

using engine::EaseType;

namespace {

// Frames 0, 1, 2, 1 of a sprite list: the heart's beat and the shock's flash.
std::vector<heart::Frame> pump_frames(const std::vector<engine::Sprite>& sprites) {
    // Checked before indexing. The middle sprite comes twice, so a repeated run swings 0, 1, 2, 1,
    // 0 without a jump from the last sprite to the first.
    if (sprites.size() < 3) engine::throw_missing_reference("three frames");
    return {{sprites[0]}, {sprites[1]}, {sprites[2]}, {sprites[1]}};
}

}  // namespace

void HER_SubManager::Start() {
    start_sequence("PipeMachineE");
    _popupManager = engine::find_object_of_type<HS_PopupManager>();
}

// The finished tool is moved aside but stays active; only the next one has its active state
// changed.
void HER_SubManager::slideAway(engine::GameObject& done, engine::GameObject& next) {
    heart::move_local(done, {869, 0, 0}, 0.5f, EaseType::Linear);
    next.set_active(true);
}

// Wall pipes send this same message to their nextTool, so the sequencer can stand at the end of
// the pipe chain as if it were one more pipe.
void HER_SubManager::NextPipe() {
    start_sequence("WeightMachineE");
}

void HER_SubManager::FatRemoved() {
    slideAway(*laserTool, *injectionTool);
}

void HER_SubManager::InjectionDone() {
    slideAway(*injectionTool, *gelTubeTool);
}

void HER_SubManager::GelDirtRemoved() {
    slideAway(*gelTubeTool, *sprayTool);
}

void HER_SubManager::SprayDirtRemoved() {
    slideAway(*sprayTool, *electricShock);
}

// Each paddle reports once its pop is over. The first report only counts; the second makes the
// count 2 and starts the shock.
void HER_SubManager::ElectricShockDone() {
    ++electricShockCount;
    if (electricShockCount > 1) start_sequence("ShockAnimE");
}

void HER_SubManager::GamePlayEnd() {
    ++pipeRemoveCount;
    // Counts 1 to 3 do nothing more; the fourth pipe closes the popup.
    if (pipeRemoveCount > 3) _popupManager->start_sequence("CloseHeartRepair");
}

void HER_SubManager::RemovedPipe() {
    heart::move_local(*electricShock, {0, -486, 0}, 0.5f, EaseType::Linear);
    // From here on a press on a wall pipe takes it off; before this, HER_WallPipe::BeginDrag skips
    // that branch.
    isGameplayDone = true;
    pipeRemoveHintParent->set_active(true);
}

engine::Sequence HER_SubManager::PipeMachineE() {
    // Gives the scene 1.5 s before the first pipe appears.
    co_await engine::Wait{1.5f};
    pipe1->set_active(true);
    engine::Sequence loop =
        heart::flip_sprites(imgOfPipeMachine, {{spritePipeMachine1}, {spritePipeMachine2}}, 0.2f, -1);
    co_await loop;
}

// The laser comes on together with the machine's picture, before the flicker loop is awaited, so
// the player need not wait for the animation.
engine::Sequence HER_SubManager::WeightMachineE() {
    imgOfWeightMachine->set_enabled(true);
    laserTool->set_active(true);
    engine::Sequence loop =
        heart::flip_sprites(imgOfWeightMachine, {{spriteWeightMachine1}, {spriteWeightMachine2}}, 0.2f, -1);
    co_await loop;
}

engine::Sequence HER_SubManager::HeartAnimE() {
    co_await engine::Wait{0.1f};
    engine::Sequence beat = heart::flip_sprites(imgHeart, pump_frames(hearts), pumpDelay, -1);
    co_await beat;
}

engine::Sequence HER_SubManager::ShockAnimE() {
    co_await engine::Wait{0.1f};
    // Built before the image is switched on, so a sprite list that is too short throws before
    // anything is shown.
    std::vector<heart::Frame> frames = pump_frames(shockSprites);
    imgOfElectricShock->set_enabled(true);
    engine::Sequence flash = heart::flip_sprites(imgOfElectricShock, frames, pumpDelay, 3);
    // Holds the rest back until the flash is over: only then is the shock picture hidden, the
    // heartbeat started and the paddles called home.
    co_await flash;
    imgOfElectricShock->set_enabled(false);
    start_sequence("HeartAnimE");
    if (electricTool.size() < 2) engine::throw_missing_reference("two paddles");
    electricTool[0]->send_message("MoveBack");
    electricTool[1]->send_message("MoveBack");
    // The paddles need 0.3 s to slide home; the full second lets them settle before RemovedPipe
    // moves their holder.
    co_await engine::Wait{1};
    RemovedPipe();
}

void HER_SubManager::register_type() {
    engine::Registry::instance()
        .add<HER_SubManager>("HER_SubManager")
        .field("isGameplayDone", &HER_SubManager::isGameplayDone)
        .field("imgOfPipeMachine", &HER_SubManager::imgOfPipeMachine)
        .field("spritePipeMachine1", &HER_SubManager::spritePipeMachine1)
        .field("spritePipeMachine2", &HER_SubManager::spritePipeMachine2)
        .field("pipe1", &HER_SubManager::pipe1)
        .field("imgOfWeightMachine", &HER_SubManager::imgOfWeightMachine)
        .field("spriteWeightMachine1", &HER_SubManager::spriteWeightMachine1)
        .field("spriteWeightMachine2", &HER_SubManager::spriteWeightMachine2)
        .field("imgHeart", &HER_SubManager::imgHeart)
        .field("hearts", &HER_SubManager::hearts)
        .field("laserTool", &HER_SubManager::laserTool)
        .field("injectionTool", &HER_SubManager::injectionTool)
        .field("gelTubeTool", &HER_SubManager::gelTubeTool)
        .field("sprayTool", &HER_SubManager::sprayTool)
        .field("electricShock", &HER_SubManager::electricShock)
        .field("imgOfElectricShock", &HER_SubManager::imgOfElectricShock)
        .field("shockSprites", &HER_SubManager::shockSprites)
        .field("electricTool", &HER_SubManager::electricTool)
        .field("pipeRemoveHintParent", &HER_SubManager::pipeRemoveHintParent)
        .method("NextPipe", &HER_SubManager::NextPipe)
        .method("FatRemoved", &HER_SubManager::FatRemoved)
        .method("InjectionDone", &HER_SubManager::InjectionDone)
        .method("GelDirtRemoved", &HER_SubManager::GelDirtRemoved)
        .method("SprayDirtRemoved", &HER_SubManager::SprayDirtRemoved)
        .method("ElectricShockDone", &HER_SubManager::ElectricShockDone)
        .method("GamePlayEnd", &HER_SubManager::GamePlayEnd)
        .sequence("PipeMachineE", &HER_SubManager::PipeMachineE)
        .sequence("WeightMachineE", &HER_SubManager::WeightMachineE)
        .sequence("HeartAnimE", &HER_SubManager::HeartAnimE)
        .sequence("ShockAnimE", &HER_SubManager::ShockAnimE);
}

}  // namespace heart
