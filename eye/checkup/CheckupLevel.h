#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "eye/frame/EyeLevelManager.h"

namespace eye {

class ThermometerTool;
class HeartbeatTool;
class BpTool;

// Eye level 1: the thermometer, the heartbeat sensor and the cuff in any order; the third tool back on the
// tray ends the level. Opening the check-up marks the eye infected and turns the effects back on.
class GamePlayCommonManager : public EyeLevelManager {
  public:
    int processedToolCount = 0;
    engine::Ref<engine::GameObject> happyExpressionGO;
    engine::Ref<engine::GameObject> sadExpressionGO;
    engine::Ref<engine::GameObject> normalExpressionGO;

    static const LevelEnd kLevelEnd;

    GamePlayCommonManager() : EyeLevelManager(kLevelEnd) {}
    void Start() override;
    void ToolCountCounter();
    void HappyExpression();
    void SadExpression();
    void NormalExpression();

    static void register_type();

  private:
    void showFace(const engine::Ref<engine::GameObject>& face);
};

// Shows the stored patient's figure and binds the three tools to it: they move inside it, and their hints
// and monitors are the figure's own.
class CharacterParent : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> character1;
    engine::Ref<engine::GameObject> character2;
    engine::Ref<engine::GameObject> character3;
    engine::Ref<engine::GameObject> character4;
    engine::Ref<engine::GameObject> heartbeatTool;
    engine::Ref<engine::GameObject> thermometerTool;
    engine::Ref<engine::GameObject> bpTool;
    engine::Ref<HeartbeatTool> _heartbeatTool;
    engine::Ref<ThermometerTool> _thermometerTool;
    engine::Ref<BpTool> _bpTool;
    int character = 2;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<GamePlayCommonManager> _gamePlayCommonManager;

    void Start() override;

    static void register_type();
};

// The thermometer's reading: counts from 50 up to one below a number drawn from 98 to 102, a step every
// tenth of a second.
class TempratureValue : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> txtValue;
    int value = 50;
    int random = 0;

    void Start() override;
    void StartCalculation();
    engine::Sequence Count();

    static void register_type();
};

// The heartbeat monitor: a scrolling trace for 3 s, then a blinking result (normal, high or low).
class QuadHeartbeatAnimation_Eye : public engine::Behaviour {
  public:
    float scrollSpeed = -0.5f;
    bool animateParallax = true;
    engine::Ref<engine::GameObject> resultGO;
    float blinkDelay = 0.1f;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Image> imgOfResult;

    void Start() override;
    void Update() override;
    engine::Sequence ShowResult();

    static void register_type();
};

// The pressure monitor: its result (normal, high or low) is drawn when it starts and shown on BpPressed.
class BpResultMachine : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> resultGO;
    engine::Ref<engine::Image> imgOfResult;

    void Start() override;
    void BpPressed();

    static void register_type();
};

}  // namespace eye
