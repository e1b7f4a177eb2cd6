#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "eye/frame/EyeLevelManager.h"

namespace eye {

// Eye level 2: two crosses aimed onto the eyes with two direction pads. An eye that is not infected (after
// the cleaning, or on a fresh install) opens happy with an after-surgery popup that can go on to the vision
// tests.
class GamePlay1Manager : public EyeLevelManager {
  public:
    int countPlusProcessed = 0;
    engine::Ref<engine::GameObject> sadExpression;
    engine::Ref<engine::GameObject> happyExpression;
    bool eyeInfected = false;
    engine::Ref<engine::GameObject> afterSurgerPopup;

    static const LevelEnd kLevelEnd;

    GamePlay1Manager() : EyeLevelManager(kLevelEnd) {}
    void Start() override;
    void CheckCountPlusProcessed();
    void SadExpression();
    void HappyExpression();
    void NotEyeInfectedGamePlayEnd();
    void DisableAfterSurgeryPopUp();
    void MoveToNextScene();
    void EyeInfectedGamePlayEnd();
    engine::Sequence GamePlayEndE();
    engine::Sequence LoadGamePlay2E();
    engine::Sequence LoadGamePlay3E();

    static void register_type();
};

// A pad of four direction buttons that steps a cross 5 units every 0.1 s while a button is held, until the
// cross sits on its mark; then the cross pulses and the pad reports once.
class ButtonPad : public engine::Behaviour {
  public:
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<GamePlay1Manager> _gamePlay1Manager;
    engine::Ref<engine::GameObject> plusGO;
    engine::Ref<engine::GameObject> requiredPosition;
    int changeAmount = 5;
    float waitAmount = 0.1f;
    bool canMove = false;

    void Start() override;
    void BtnPointerDown();
    void BtnPointerUp();
    void LeftButton();
    void RightButton();
    void TopButton();
    void BottomButton();
    void CheckRequiredPositon();
    engine::Sequence LeftButtonE();
    engine::Sequence RightButtonE();
    engine::Sequence TopButtonE();
    engine::Sequence BottomButtonE();
    engine::Sequence PulseCross();

    bool onMark() const;

    static void register_type();

  private:
    engine::Sequence moveLoop(int dx, int dy, const char* text);
};

}  // namespace eye
