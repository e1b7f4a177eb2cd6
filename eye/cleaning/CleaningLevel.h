#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "eye/frame/EyeLevelManager.h"

namespace eye {

// Eye level 3, one scene per eye: the catcher opens the eye, then the tweezer takes out 2 bugs, the laser
// burns 5 dirt spots, the shower washes 1 dirt layer and the tissue wipes the eye water, each in its turn
// (the stage gate). The first eye's scene then loads the second's; the second ends the level.
class GamePlay2Manager : public EyeLevelManager {
  public:
    engine::Ref<engine::GameObject> eyeBaseGO;
    engine::Ref<engine::GameObject> catcherUp;
    engine::Ref<engine::GameObject> catcherDown;
    engine::Ref<engine::GameObject> eyeWaterGO;
    engine::Ref<engine::GameObject> problemsGO;
    engine::Ref<engine::GameObject> showerDirtGO;
    bool canMoveOtherTool = false;
    engine::Ref<engine::GameObject> catcherGO;
    engine::Ref<engine::GameObject> tweezerGO;
    engine::Ref<engine::GameObject> laserGO;
    engine::Ref<engine::GameObject> showerGO;
    engine::Ref<engine::GameObject> tissueGO;
    std::string nextLevelToLoad;
    // The stage gate: the number of the tool that may be used now (1 catcher ... 5 tissue).
    int canSelectToolCount = 1;
    bool LastEye = false;

    static const LevelEnd kLevelEnd;

    GamePlay2Manager() : EyeLevelManager(kLevelEnd) {}
    void Start() override;
    void Update() override;

    void CatcherToolMethod();
    void BugRemoveCounter();
    void DirtRemoveCounter();
    void ShowerDirtRemoveCounter();
    void EyeWaterRemoveCounter();
    void ToolSelected();
    void ToolNotSelected();
    void NextToolSet();
    void GamePlayEnd();
    void NextScreenButton();

    engine::Sequence CatcheEyeAnimE();
    engine::Sequence ToolPopAnimE();
    engine::Sequence NextToolSet_E();
    engine::Sequence GamePlayEndAnimE();

    int bugs() const { return bugRemoveCount; }
    int dirtSpots() const { return dirtRemoveCount; }
    int showerDirt() const { return showerDirtRemoveCount; }
    int eyeWater() const { return eyeWaterRemoveCount; }

    static void register_type();

  private:
    // One counter's report: true when it has just reached its stage's count.
    bool count(int& counter, int stageCount, bool& stageDone, const char* text, bool raisesGate);
    void openingStep(const engine::Sprite& eye, float up, float down, float dirtHeight);

    engine::Ref<engine::Image> imgOfEyeBase;
    engine::Sprite spriteOfEyeBase1;
    engine::Sprite spriteOfEyeBase2;
    engine::Sprite spriteOfEyeBase3;
    engine::Sprite spriteOfEyeBase4;
    engine::Ref<engine::Image> imgOfEyeWater;
    int dirtRemoveCount = 0;
    int bugRemoveCount = 0;
    int showerDirtRemoveCount = 0;
    int eyeWaterRemoveCount = 0;
    bool dirtRemoveToolBool = false;
    bool bugRemoveToolBool = false;
    bool showerDirtRemoveToolBool = false;
    bool eyeWaterRemoveToolBool = false;
    bool canPopTool = false;
    bool noToolSelected = true;
    float waitTimeForCatcher = 0.3f;
};

}  // namespace eye
