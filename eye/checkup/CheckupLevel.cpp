/*
 * Runs the first eye level apart from the tools themselves: the level manager, the patient figure
 * and the instruments' readings. CharacterParent picks the figure from the stored character and
 * hands its hints and monitors to the tools. Each tool reports back to GamePlayCommonManager,
 * which changes the face and ends the level at the third report. The reading components draw their
 * results at random, so nothing measured is carried between them.
 */
#include "eye/checkup/CheckupLevel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprites.h"
#include "eye/checkup/CheckupTools.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "services/GameplayAds.h"

namespace eye {

const LevelEnd GamePlayCommonManager::kLevelEnd{
    .firstLevel = 1,
    .lastLevel = 1,
    .popupUnlocks = false,
    .skill = LevelEnd::Skill::FromScene,
    .skillStepWait = 0.002f,
    .dedicationStepWait = 0.002f,
    .doneCelebrates = true,
    .doneJumpsAhead = false,
    .done = {true, 0.5f, 2, 1},
    .home = {false, 0.5f, 1, 2},
};

// findBankAndFade comes before the music lines because they depend on _soundController; without a
// bank the level still starts, only without the change of music.
void GamePlayCommonManager::Start() {
    MyUtils_Eye::SetBool(MyConstants_Eye::SFX_KEY_SOUND, true);
    findBankAndFade();
    MyUtils_Eye::SetBool(MyConstants_Eye::EYE_INFECTED, true);
    if (_soundController) {
        _soundController->STOP_SplashBackgroundMusicSound();
        _soundController->PLAY_GamePlayMusicSound();
    }
    GameplayAds::show_banner();
}

// Each tool's MoveBack calls this once. The test is for exactly 3, so a further call would raise
// the count but not end the level again.
void GamePlayCommonManager::ToolCountCounter() {
    ++processedToolCount;
    if (processedToolCount == 3) endLevel();
}

// Compares by object, so showing one face hides the other two in the same pass. Faces that are not
// assigned are skipped, and an empty argument hides all that are.
void GamePlayCommonManager::showFace(const engine::Ref<engine::GameObject>& face) {
    for (auto* f : {happyExpressionGO.get(), sadExpressionGO.get(), normalExpressionGO.get()})
        if (f) f->set_active(f == face.get());
}

void GamePlayCommonManager::HappyExpression() {
    showFace(happyExpressionGO);
}
void GamePlayCommonManager::SadExpression() {
    showFace(sadExpressionGO);
}
void GamePlayCommonManager::NormalExpression() {
    showFace(normalExpressionGO);
}

void GamePlayCommonManager::register_type() {
    engine::Registry::instance()
        .add<GamePlayCommonManager>("GamePlayCommonManager")
        .base<EyeLevelManager>()
        .field("happyExpressionGO", &GamePlayCommonManager::happyExpressionGO)
        .field("sadExpressionGO", &GamePlayCommonManager::sadExpressionGO)
        .field("normalExpressionGO", &GamePlayCommonManager::normalExpressionGO)
        .method("ToolCountCounter", &GamePlayCommonManager::ToolCountCounter)
        .method("HappyExpression", &GamePlayCommonManager::HappyExpression)
        .method("SadExpression", &GamePlayCommonManager::SadExpression)
        .method("NormalExpression", &GamePlayCommonManager::NormalExpression);
}

// ---- the patient

namespace {

// Returns null after logging when the index does not exist, so a figure with a different child
// layout leaves a hint or monitor unset instead of stopping the level.
engine::GameObject* child(engine::GameObject& parent, int index) {
    engine::Transform* t = parent.transform().get_child(index);
    if (!t) engine::log_error("CharacterParent: " + parent.name() + " has no child " + std::to_string(index));
    return t ? &t->game_object() : nullptr;
}

}  // namespace

// Binds the tools to the chosen figure. BpTool::Start looks up its result machine through
// bpMachine once, so the assignment made here counts for it only if this Start runs first.
// CheckupTool copies moveableParent at each drag and is not bound to that order.
void CharacterParent::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _gamePlayCommonManager = engine::find_object_of_type<GamePlayCommonManager>();
    if (heartbeatTool) _heartbeatTool = heartbeatTool->get_component<HeartbeatTool>();
    if (thermometerTool) _thermometerTool = thermometerTool->get_component<ThermometerTool>();
    if (bpTool) _bpTool = bpTool->get_component<BpTool>();
    character = MyUtils_Eye::GetInt(MyConstants_Eye::SELECTED_CHARACTER);
    engine::log_info("Character " + std::to_string(character));
    engine::Ref<engine::GameObject> figures[] = {character1, character2, character3, character4};
    for (auto& f : figures)
        if (f) f->set_active(false);
    // The range is tested before the array is indexed. With no valid figure all four stay hidden
    // and the tools keep the parents, hints and monitors they already had.
    if (character < 1 || character > 4 || !figures[character - 1]) return;
    engine::GameObject& figure = *figures[character - 1];
    figure.set_active(true);
    // Patients 1 and 2 hold their hints in child 8 and their monitors in child 7; patients 3 and 4 one lower.
    bool tall = character <= 2;
    // For patient 2 the hints are child 8 and the monitors child 7; for patient 3 they are 7 and
    // 6.
    engine::GameObject* hints = child(figure, tall ? 8 : 7);
    engine::GameObject* machines = child(figure, tall ? 7 : 6);
    for (CheckupTool* tool :
         std::initializer_list<CheckupTool*>{_heartbeatTool.get(), _thermometerTool.get(), _bpTool.get()})
        if (tool) tool->moveableParent = &figure;
    if (hints) {
        // The order inside the figure is fixed: hints are heartbeat, pressure, thermometer, and
        // monitors are heartbeat, pressure. Reordering those children would give a tool another
        // tool's hint or monitor.
        if (_heartbeatTool) _heartbeatTool->hintGO = child(*hints, 0);
        if (_bpTool) _bpTool->hintGO = child(*hints, 1);
        if (_thermometerTool) _thermometerTool->hintGO = child(*hints, 2);
    }
    if (machines) {
        if (_heartbeatTool) _heartbeatTool->heartbeatMachine = child(*machines, 0);
        if (_bpTool) _bpTool->bpMachine = child(*machines, 1);
    }
}

void CharacterParent::register_type() {
    engine::Registry::instance()
        .add<CharacterParent>("CharacterParent")
        .field("character1", &CharacterParent::character1)
        .field("character2", &CharacterParent::character2)
        .field("character3", &CharacterParent::character3)
        .field("character4", &CharacterParent::character4)
        .field("heartbeatTool", &CharacterParent::heartbeatTool)
        .field("thermometerTool", &CharacterParent::thermometerTool)
        .field("bpTool", &CharacterParent::bpTool);
}

// ---- the readings

void TempratureValue::Start() {
    txtValue = get_component<engine::Text>();
    if (txtValue) txtValue->text = "0";
}

void TempratureValue::StartCalculation() {
    // The upper bound is exclusive, so 103 itself is never drawn.
    random = engine::Random::range(98, 103);
    start_sequence(Count());
}

// The text is set before value is raised, so the last number shown is random - 1. From 50, a draw
// of 98 takes 48 steps, about 4.8 s, and a draw of 102 takes 52 steps, about 5.2 s. Both end
// within the 8 s the thermometer stays on the patient. value is not set back, so a second run
// would go on from where the first stopped.
engine::Sequence TempratureValue::Count() {
    while (value < random) {
        co_await engine::Wait{0.1f};
        if (txtValue) txtValue->text = std::to_string(value);
        ++value;
    }
}

void TempratureValue::register_type() {
    engine::Registry::instance()
        .add<TempratureValue>("TempratureValue")
        .field("value", &TempratureValue::value)
        .method("StartCalculation", &TempratureValue::StartCalculation);
}

// The result picture is drawn now, index 0 to 2, but ShowResult reveals it only after the trace
// has run.
void QuadHeartbeatAnimation_Eye::Start() {
    rend = get_component<engine::Renderer>();
    if (resultGO) imgOfResult = resultGO->get_component<engine::Image>();
    static const char* kResults[] = {"Common/Heartbeat/5", "Common/Heartbeat/6", "Common/Heartbeat/7"};
    if (imgOfResult) imgOfResult->sprite = engine::Sprites::load(kResults[engine::Random::range(0, 3)]);
    start_sequence(ShowResult());
}

void QuadHeartbeatAnimation_Eye::Update() {
    // The offset follows the engine's clock rather than adding up per frame, so the speed does not
    // depend on the frame rate: at -0.5, two seconds shift the texture by one full width. Clearing
    // animateParallax freezes the trace at its last offset.
    if (animateParallax && rend)
        rend->material().main_texture_offset = {static_cast<float>(engine::Time::time()) * scrollSpeed, 0};
}

engine::Sequence QuadHeartbeatAnimation_Eye::ShowResult() {
    co_await engine::Wait{3};
    animateParallax = false;
    if (!resultGO) co_return;
    resultGO->set_active(true);
    for (int i = 0; i < 6; ++i) {
        co_await engine::Wait{blinkDelay};
        // Odd steps show and even steps hide, so the sixth step (i = 5) leaves the result visible.
        // With a blinkDelay of 0.1 the whole sequence takes 3 + 0.6 = 3.6 s, just under the 4 s
        // HeartbeatTool waits before it slides the monitor away.
        resultGO->set_active(i % 2 == 1);
    }
}

void QuadHeartbeatAnimation_Eye::register_type() {
    engine::Registry::instance()
        .add<QuadHeartbeatAnimation_Eye>("QuadHeartbeatAnimation_Eye")
        .field("scrollSpeed", &QuadHeartbeatAnimation_Eye::scrollSpeed)
        .field("resultGO", &QuadHeartbeatAnimation_Eye::resultGO)
        .field("blinkDelay", &QuadHeartbeatAnimation_Eye::blinkDelay);
}

void BpResultMachine::Start() {
    if (resultGO) imgOfResult = resultGO->get_component<engine::Image>();
    static const char* kResults[] = {"Common/Bp/5", "Common/Bp/6", "Common/Bp/7"};
    if (imgOfResult) imgOfResult->sprite = engine::Sprites::load(kResults[engine::Random::range(0, 3)]);
}

void BpResultMachine::BpPressed() {
    if (resultGO) resultGO->set_active(true);
}

void BpResultMachine::register_type() {
    engine::Registry::instance()
        .add<BpResultMachine>("BpResultMachine")
        .field("resultGO", &BpResultMachine::resultGO)
        .method("BpPressed", &BpResultMachine::BpPressed);
}

}  // namespace eye
