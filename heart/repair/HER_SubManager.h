#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace heart {

class HS_PopupManager;

// The heart-repair popups' sequencer, driven by the tools' messages: each report slides the finished tool
// away and switches the next one on; the paddles' second report shocks the heart into beating, and the
// fourth pipe taken off closes the sub-game through the popup host. It serves one run and resets nothing.
class HER_SubManager : public engine::Behaviour {
  public:
    bool isGameplayDone = false;
    engine::Ref<engine::Image> imgOfPipeMachine;
    engine::Sprite spritePipeMachine1;
    engine::Sprite spritePipeMachine2;
    engine::Ref<engine::GameObject> pipe1;
    engine::Ref<engine::Image> imgOfWeightMachine;
    engine::Sprite spriteWeightMachine1;
    engine::Sprite spriteWeightMachine2;
    engine::Ref<engine::Image> imgHeart;
    std::vector<engine::Sprite> hearts;
    engine::Ref<engine::GameObject> laserTool;
    engine::Ref<engine::GameObject> injectionTool;
    engine::Ref<engine::GameObject> gelTubeTool;
    engine::Ref<engine::GameObject> sprayTool;
    engine::Ref<engine::GameObject> electricShock;
    engine::Ref<engine::Image> imgOfElectricShock;
    std::vector<engine::Sprite> shockSprites;
    std::vector<engine::Ref<engine::GameObject>> electricTool;
    engine::Ref<engine::GameObject> pipeRemoveHintParent;

    void Start() override;
    void NextPipe();
    void FatRemoved();
    void InjectionDone();
    void GelDirtRemoved();
    void SprayDirtRemoved();
    void ElectricShockDone();
    void GamePlayEnd();
    engine::Sequence PipeMachineE();
    engine::Sequence WeightMachineE();
    engine::Sequence HeartAnimE();
    engine::Sequence ShockAnimE();

    static void register_type();

  private:
    void RemovedPipe();
    // The finished tool slides right out of view and the next one comes on.
    void slideAway(engine::GameObject& done, engine::GameObject& next);

    engine::Ref<HS_PopupManager> _popupManager;
    float pumpDelay = 0.2f;
    int electricShockCount = 0;
    int pipeRemoveCount = 0;
};

}  // namespace heart
