/*
 * Control starts at a pad button: BtnPointerDown raises a flag, one of the direction methods
 * starts a stepping loop, and the loop moves the cross until its position matches the mark. The
 * flag has to be up before the loop starts, or the loop ends at its first check. A pad whose cross
 * lands reports to the level manager, which counts the reports; the second one turns the face
 * happy and starts a timed chain that saves progress and then opens the level-complete popup. The
 * after-surgery opening has its own way out, which loads the vision scene without saving anything.
 */
#include "eye/diagnosis/DiagnosisLevel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "eye/frame/Fade_Eye.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "services/GameplayAds.h"

namespace eye {

// With both bounds at 2, UnlockLevel acts only while GP_NO is 2 and then opens level 3. Since
// popupUnlocks is false, that unlock has to come from saveLevelEnd before the popup.
const LevelEnd GamePlay1Manager::kLevelEnd{
    .firstLevel = 2,
    .lastLevel = 2,
    .popupUnlocks = false,
    .skill = LevelEnd::Skill::DrawnAndKept,
    .skillStepWait = 0.001f,
    .dedicationStepWait = 0.001f,
    .doneCelebrates = false,
    .doneJumpsAhead = false,
    .done = {false, 0.5f, 2, 1},
    .home = {false, 0.5f, 2, 1},
};

// The flag is read once here and picks the opening: an infected eye shows the sad face and returns
// early, so the popup and its sound belong to the other case alone.
void GamePlay1Manager::Start() {
    GameplayAds::show_banner();
    findBankAndFade();
    eyeInfected = MyUtils_Eye::GetBool(MyConstants_Eye::EYE_INFECTED);
    if (eyeInfected) {
        SadExpression();
        return;
    }
    HappyExpression();
    if (afterSurgerPopup) afterSurgerPopup->set_active(true);
    sound(_soundController, &SoundController_Eye::PLAY_PopupSound);
}

void GamePlay1Manager::SadExpression() {
    if (happyExpression) happyExpression->set_active(false);
    if (sadExpression) sadExpression->set_active(true);
}

void GamePlay1Manager::HappyExpression() {
    if (sadExpression) sadExpression->set_active(false);
    if (happyExpression) happyExpression->set_active(true);
}

// Ends the level on exactly the second report: 1 returns, 2 goes on, and 3 or more return again,
// so the end cannot start twice.
void GamePlay1Manager::CheckCountPlusProcessed() {
    ++countPlusProcessed;
    if (countPlusProcessed != 2) return;
    engine::log_info("GamePlayEnd");
    HappyExpression();
    // The second cross still pulses for 0.5 + 0.4 + 0.4 = 1.3 s, which fits in this 1.5 s delay.
    // The string has to match the name given in register_type.
    invoke("MoveToNextScene", 1.5f);
}

void GamePlay1Manager::MoveToNextScene() {
    start_sequence(GamePlayEndE());
}

engine::Sequence GamePlay1Manager::GamePlayEndE() {
    co_await engine::Wait{0.5f};
    sound(_soundController, &SoundController_Eye::PLAY_GoodJobWithChimeAndApplaudSound);
    EyeInfectedGamePlayEnd();
}

void GamePlay1Manager::EyeInfectedGamePlayEnd() {
    disarmBackKey();
    start_sequence(LoadGamePlay2E());
}

// Saving comes before the wait, so a game closed during the 0.1 s has already kept its progress.
// The popup then finds the path mark made and does not write it again.
engine::Sequence GamePlay1Manager::LoadGamePlay2E() {
    saveLevelEnd();
    co_await engine::Wait{0.1f};
    ShowLevelCompletePopup();
}

// Unlike the infected end, this road writes no unlock and no path mark and opens no popup.
void GamePlay1Manager::NotEyeInfectedGamePlayEnd() {
    disarmBackKey();
    start_sequence(LoadGamePlay3E());
}

// The 2 s wait gives the fade time to run before the scene changes; it passes even when no fade
// was found.
engine::Sequence GamePlay1Manager::LoadGamePlay3E() {
    co_await engine::Wait{0.1f};
    if (_fade) _fade->FadeIn();
    co_await engine::Wait{2};
    engine::load_scene("GamePlay3");
}

void GamePlay1Manager::DisableAfterSurgeryPopUp() {
    if (afterSurgerPopup) afterSurgerPopup->set_active(false);
}

void GamePlay1Manager::register_type() {
    engine::Registry::instance()
        .add<GamePlay1Manager>("GamePlay1Manager")
        .base<EyeLevelManager>()
        .field("sadExpression", &GamePlay1Manager::sadExpression)
        .field("happyExpression", &GamePlay1Manager::happyExpression)
        .field("afterSurgerPopup", &GamePlay1Manager::afterSurgerPopup)
        .method("CheckCountPlusProcessed", &GamePlay1Manager::CheckCountPlusProcessed)
        .method("SadExpression", &GamePlay1Manager::SadExpression)
        .method("HappyExpression", &GamePlay1Manager::HappyExpression)
        .method("NotEyeInfectedGamePlayEnd", &GamePlay1Manager::NotEyeInfectedGamePlayEnd)
        .method("DisableAfterSurgeryPopUp", &GamePlay1Manager::DisableAfterSurgeryPopUp)
        .method("MoveToNextScene", &GamePlay1Manager::MoveToNextScene)
        .method("EyeInfectedGamePlayEnd", &GamePlay1Manager::EyeInfectedGamePlayEnd);
}

// ---- direction pads

void ButtonPad::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _gamePlay1Manager = engine::find_object_of_type<GamePlay1Manager>();
}

// All four direction loops share this flag, so it must be set before one of them starts.
void ButtonPad::BtnPointerDown() {
    canMove = true;
}

// The loops test the flag only at the top of each round. One that is inside its wait still takes
// that step, then ends.
void ButtonPad::BtnPointerUp() {
    canMove = false;
}

void ButtonPad::LeftButton() {
    start_sequence("LeftButtonE");
}
void ButtonPad::RightButton() {
    start_sequence("RightButtonE");
}
void ButtonPad::TopButton() {
    start_sequence("TopButtonE");
}
void ButtonPad::BottomButton() {
    start_sequence("BottomButtonE");
}

engine::Sequence ButtonPad::LeftButtonE() {
    return moveLoop(-1, 0, "PressedLeft");
}
engine::Sequence ButtonPad::RightButtonE() {
    return moveLoop(1, 0, "PressedRight");
}
engine::Sequence ButtonPad::TopButtonE() {
    return moveLoop(0, 1, "PressedTop");
}
engine::Sequence ButtonPad::BottomButtonE() {
    return moveLoop(0, -1, "PressedBottom");
}

// Compares squared world distance, so the limit 1e-10 means closer than 0.00001. The cross moves
// in whole steps of changeAmount, so its mark must lie a whole number of steps away on both axes:
// with steps of 5, a local offset of (15, -10) is reached by 3 right and 2 down, while 12 would be
// stepped over. Depth counts too, and the loop never changes it.
bool ButtonPad::onMark() const {
    engine::Vector3 d = plusGO->transform().position() - requiredPosition->transform().position();
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// Waits before each step, so the first move comes waitAmount after the press. dx and dy are -1, 0
// or 1 and set the direction.
engine::Sequence ButtonPad::moveLoop(int dx, int dy, const char* text) {
    while (canMove) {
        co_await engine::Wait{waitAmount};
        engine::log_info(text);
        // Once on the mark, a held button keeps looping but neither moves the cross nor reports
        // again. This keeps a pad to one report, as the check below remembers nothing.
        if (onMark()) continue;
        engine::Vector3 p = plusGO->transform().local_position();
        p.x += static_cast<float>(dx * changeAmount);
        p.y += static_cast<float>(dy * changeAmount);
        plusGO->transform().set_local_position(p);
        CheckRequiredPositon();
    }
}

// Runs after each step and acts only on the one that lands. Calling it again while the cross is on
// its mark would count a second report.
void ButtonPad::CheckRequiredPositon() {
    if (!onMark()) return;
    start_sequence(PulseCross());
    if (_gamePlay1Manager) _gamePlay1Manager->CheckCountPlusProcessed();
    sound(_soundController, &SoundController_Eye::PLAY_JoystickDetectSound);
}

// The middle wait equals the time of the growing tween, so shrinking starts as growing ends. The
// cross finishes at scale 1, whatever scale it began with.
engine::Sequence ButtonPad::PulseCross() {
    co_await engine::Wait{0.5f};
    engine::iTween::scale_to(
        *plusGO, {{"scale", engine::Vector3{1.5f, 1.5f, 1.5f}}, {"time", 0.4f}, {"islocal", true}});
    co_await engine::Wait{0.4f};
    engine::iTween::scale_to(*plusGO,
                             {{"scale", engine::Vector3{1, 1, 1}}, {"time", 0.4f}, {"islocal", true}});
}

// The four direction sequences are started by name, so these strings must stay equal to those in
// LeftButton and its siblings. PulseCross is started by a direct call and needs no entry.
void ButtonPad::register_type() {
    engine::Registry::instance()
        .add<ButtonPad>("ButtonPad")
        .field("plusGO", &ButtonPad::plusGO)
        .field("requiredPosition", &ButtonPad::requiredPosition)
        .field("changeAmount", &ButtonPad::changeAmount)
        .field("waitAmount", &ButtonPad::waitAmount)
        .method("BtnPointerDown", &ButtonPad::BtnPointerDown)
        .method("BtnPointerUp", &ButtonPad::BtnPointerUp)
        .method("LeftButton", &ButtonPad::LeftButton)
        .method("RightButton", &ButtonPad::RightButton)
        .method("TopButton", &ButtonPad::TopButton)
        .method("BottomButton", &ButtonPad::BottomButton)
        .method("CheckRequiredPositon", &ButtonPad::CheckRequiredPositon)
        .sequence("LeftButtonE", &ButtonPad::LeftButtonE)
        .sequence("RightButtonE", &ButtonPad::RightButtonE)
        .sequence("TopButtonE", &ButtonPad::TopButtonE)
        .sequence("BottomButtonE", &ButtonPad::BottomButtonE);
}

}  // namespace eye
