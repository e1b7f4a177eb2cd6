/*
 * Runs one eye's cleaning scene as a chain of stages held in one number, canSelectToolCount. The
 * catcher starts the opening of the eye and moves the gate from 1 to 2. After that the targets
 * report their removals to counters, and a counter that reaches its stage's number opens the next
 * stage. Once all four counts are complete, the scene loads the next one or, for the last eye,
 * saves and shows the popup. Meanwhile a loop pulses the tool whose turn it is while none is held.
 */
#include "eye/cleaning/CleaningLevel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Sprites.h"
#include "engine/tween/iTween.h"
#include "eye/frame/Fade_Eye.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/ScaleLocal.h"
#include "eye/frame/SoundController_Eye.h"
#include "services/GameplayAds.h"

namespace eye {

// Handed to the base class by the constructor. GamePlayEnd reaches saveLevelEnd only in the scene
// where LastEye is set.
const LevelEnd GamePlay2Manager::kLevelEnd{
    .firstLevel = 3,
    .lastLevel = 3,
    .popupUnlocks = false,
    .skill = LevelEnd::Skill::DrawnEachFill,
    .skillStepWait = 0.002f,
    .dedicationStepWait = 0.003f,
    .doneCelebrates = false,
    .doneJumpsAhead = false,
    .done = {false, 0.5f, 1, 2},
    .home = {false, 0.5f, 0.5f, 0.5f},
};

void GamePlay2Manager::Start() {
    GameplayAds::show_banner();
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    if (eyeBaseGO) imgOfEyeBase = eyeBaseGO->get_component<engine::Image>();
    spriteOfEyeBase1 = engine::Sprites::load("Gameplay-2/Character/1");
    spriteOfEyeBase2 = engine::Sprites::load("Gameplay-2/Character/2");
    spriteOfEyeBase3 = engine::Sprites::load("Gameplay-2/Character/3");
    spriteOfEyeBase4 = engine::Sprites::load("Gameplay-2/Character/4");
    if (eyeWaterGO) imgOfEyeWater = eyeWaterGO->get_component<engine::Image>();
    // A fade of length 0 hides the water at once; CatcheEyeAnimE brings it back over 1 s when the
    // eye is open.
    if (imgOfEyeWater) imgOfEyeWater->cross_fade_alpha(0, 0, true);
    if (showerDirtGO) showerDirtGO->transform().set_local_scale({1, 0.8f, 1});
    _fade = engine::find_object_of_type<Fade_Eye>();
    MyUtils_Eye::SetBool(MyConstants_Eye::EYE_INFECTED, false);
}

void GamePlay2Manager::Update() {
    if (engine::Input::get_key_down(engine::Key::A) && _fade) _fade->FadeIn();
}

// The gate goes to 2 before the eye is open, which is why the drag tools also test
// canMoveOtherTool.
void GamePlay2Manager::CatcherToolMethod() {
    start_sequence(CatcheEyeAnimE());
    ++canSelectToolCount;
}

// One step of the opening: catcherUp and catcherDown move apart while the dirt layer grows taller.
// From the first step to the fourth their distance goes from 582 + 565 = 1147 to 616 + 624 = 1240.
void GamePlay2Manager::openingStep(const engine::Sprite& eye, float up, float down, float dirtHeight) {
    if (imgOfEyeBase) imgOfEyeBase->sprite = eye;
    if (catcherUp) catcherUp->transform().set_local_position({0, up, 0});
    if (catcherDown) catcherDown->transform().set_local_position({0, down, 0});
    if (showerDirtGO) showerDirtGO->transform().set_local_scale({1, dirtHeight, 1});
}

engine::Sequence GamePlay2Manager::CatcheEyeAnimE() {
    sound(_soundController, &SoundController_Eye::PLAY_PopupSound);
    co_await engine::Wait{waitTimeForCatcher};
    openingStep(spriteOfEyeBase1, 582, -565, 0.8f);
    co_await engine::Wait{0.3f};
    openingStep(spriteOfEyeBase2, 597, -584, 0.85f);
    co_await engine::Wait{0.3f};
    openingStep(spriteOfEyeBase3, 603, -600, 0.9f);
    co_await engine::Wait{0.3f};
    openingStep(spriteOfEyeBase4, 616, -624, 0.95f);
    co_await engine::Wait{0.3f};
    if (imgOfEyeWater) imgOfEyeWater->cross_fade_alpha(1, 1, true);
    if (showerDirtGO) showerDirtGO->transform().set_local_scale({1, 1, 1});
    if (problemsGO) problemsGO->set_active(true);
    // With waitTimeForCatcher at 0.3, the tools unlock 0.3 + 4 * 0.3 = 1.5 s after the start.
    canMoveOtherTool = true;
    co_await engine::Wait{1};
    // Has to be set before ToolPopAnimE starts, or that loop would end at its first test.
    canPopTool = true;
    start_sequence(ToolPopAnimE());
}

// A round that begins with a tool in hand ends the loop, so ToolNotSelected has to start it anew.
// The test stands only at the top: a tool picked up in mid-pulse still gets its scale back to 1.
engine::Sequence GamePlay2Manager::ToolPopAnimE() {
    for (;;) {
        if (!canPopTool || !noToolSelected) co_return;
        engine::GameObject* tool = nullptr;
        if (canSelectToolCount == 2 && !bugRemoveToolBool)
            tool = tweezerGO.get();
        else if (canSelectToolCount == 3 && !dirtRemoveToolBool)
            tool = laserGO.get();
        else if (canSelectToolCount == 4 && !showerDirtRemoveToolBool)
            tool = showerGO.get();
        else if (canSelectToolCount == 5 && !eyeWaterRemoveToolBool)
            tool = tissueGO.get();
        if (tool) {
            scale_local(*tool, 1.3f, 0.3f);
            co_await engine::Wait{0.3f};
            scale_local(*tool, 1, 0.3f);
            co_await engine::Wait{0.5f};
        }
        // Outside the if, so that a round with no tool due, as after the last stage, still waits
        // instead of spinning.
        co_await engine::Wait{2};
    }
}

// Tests for equality, so a stage closes once, at the report that hits its number. For the bugs,
// the first report gives 1 and returns false; the second gives 2, sets bugRemoveToolBool and moves
// the gate from 2 to 3, the laser's stage.
bool GamePlay2Manager::count(int& counter, int stageCount, bool& stageDone, const char* text,
                             bool raisesGate) {
    ++counter;
    if (counter != stageCount) return false;
    engine::log_info(text);
    // Reads the counters and not the flags, so it can run before stageDone is set.
    GamePlayEnd();
    stageDone = true;
    if (raisesGate) ++canSelectToolCount;
    return true;
}

void GamePlay2Manager::BugRemoveCounter() {
    count(bugRemoveCount, 2, bugRemoveToolBool, "All Bug Removed", true);
}
void GamePlay2Manager::DirtRemoveCounter() {
    count(dirtRemoveCount, 5, dirtRemoveToolBool, "Removed All Dirt GO", true);
}
void GamePlay2Manager::ShowerDirtRemoveCounter() {
    count(showerDirtRemoveCount, 1, showerDirtRemoveToolBool, "ShowerDirtRemoved", true);
}
void GamePlay2Manager::EyeWaterRemoveCounter() {
    // The tissue is the last tool, so the gate stays at 5.
    count(eyeWaterRemoveCount, 1, eyeWaterRemoveToolBool, "EyewaterRemoved", false);
}

void GamePlay2Manager::ToolSelected() {
    noToolSelected = false;
}

void GamePlay2Manager::ToolNotSelected() {
    noToolSelected = true;
    start_sequence(ToolPopAnimE());
}

void GamePlay2Manager::NextToolSet() {
    start_sequence(NextToolSet_E());
}

// Swaps the first two tools for the other three. The tweezer starts to shrink at 0.6 s and is gone
// at 0.9 s; the laser grows from 1.1 s, the shower from 1.2 s and the tissue from 1.3 s.
engine::Sequence GamePlay2Manager::NextToolSet_E() {
    co_await engine::Wait{0.5f};
    if (catcherGO) scale_local(*catcherGO, 0, 0.3f, engine::EaseType::EaseInBack);
    co_await engine::Wait{0.1f};
    if (tweezerGO) scale_local(*tweezerGO, 0, 0.3f, engine::EaseType::EaseInBack);
    co_await engine::Wait{0.5f};
    if (laserGO) {
        laserGO->set_active(true);
        scale_local(*laserGO, 1, 0.3f, engine::EaseType::EaseOutBack);
    }
    co_await engine::Wait{0.1f};
    if (showerGO) scale_local(*showerGO, 1, 0.3f, engine::EaseType::EaseOutBack);
    co_await engine::Wait{0.1f};
    if (tissueGO) scale_local(*tissueGO, 1, 0.3f, engine::EaseType::EaseOutBack);
}

void GamePlay2Manager::GamePlayEnd() {
    // The numbers must agree with those passed to count(). They are matched exactly, so a target
    // must report once: a sixth dirt spot would keep the scene from ending.
    if (dirtRemoveCount != 5 || bugRemoveCount != 2 || showerDirtRemoveCount != 1 || eyeWaterRemoveCount != 1)
        return;
    engine::log_info("GamePlayCompleted");
    disarmBackKey();
    if (!LastEye) {
        NextScreenButton();
        return;
    }
    saveLevelEnd();
    ShowLevelCompletePopup();
}

void GamePlay2Manager::NextScreenButton() {
    // This method is also registered by itself, so it doesn't rely on GamePlayEnd having disarmed
    // the key.
    disarmBackKey();
    start_sequence(GamePlayEndAnimE());
}

// The next scene loads 0.5 + 1.5 = 2 s after the sound starts, which leaves the fade 1.5 s.
engine::Sequence GamePlay2Manager::GamePlayEndAnimE() {
    sound(_soundController, &SoundController_Eye::PLAY_WeldoneSound);
    co_await engine::Wait{0.5f};
    if (_fade) _fade->FadeIn();
    co_await engine::Wait{1.5f};
    engine::load_scene(nextLevelToLoad);
}

void GamePlay2Manager::register_type() {
    using M = GamePlay2Manager;
    engine::Registry::instance()
        .add<M>("GamePlay2Manager")
        .base<EyeLevelManager>()
        .field("eyeBaseGO", &M::eyeBaseGO)
        .field("catcherUp", &M::catcherUp)
        .field("catcherDown", &M::catcherDown)
        .field("eyeWaterGO", &M::eyeWaterGO)
        .field("problemsGO", &M::problemsGO)
        .field("showerDirtGO", &M::showerDirtGO)
        .field("catcherGO", &M::catcherGO)
        .field("tweezerGO", &M::tweezerGO)
        .field("laserGO", &M::laserGO)
        .field("showerGO", &M::showerGO)
        .field("tissueGO", &M::tissueGO)
        .field("nextLevelToLoad", &M::nextLevelToLoad)
        .field("LastEye", &M::LastEye)
        .method("CatcherToolMethod", &M::CatcherToolMethod)
        .method("BugRemoveCounter", &M::BugRemoveCounter)
        .method("DirtRemoveCounter", &M::DirtRemoveCounter)
        .method("ShowerDirtRemoveCounter", &M::ShowerDirtRemoveCounter)
        .method("EyeWaterRemoveCounter", &M::EyeWaterRemoveCounter)
        .method("ToolSelected", &M::ToolSelected)
        .method("ToolNotSelected", &M::ToolNotSelected)
        .method("NextToolSet", &M::NextToolSet)
        .method("GamePlayEnd", &M::GamePlayEnd)
        .method("NextScreenButton", &M::NextScreenButton);
}

}  // namespace eye
