#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "heart/SoundController.h"

// The check-up station: enables one tray tool at a time, shows the hints and ends the station.
class SP_Manager : public engine::Behaviour {
  public:
    // Tray slots by tool number; a slot's first child is the tool.
    std::vector<engine::Ref<engine::GameObject>> tools;
    std::vector<engine::Ref<engine::GameObject>> hints;
    engine::Ref<engine::GameObject> Drag_Hint;
    engine::Ref<engine::GameObject> Drag_Hint_IntialPostion;
    std::vector<engine::Ref<engine::GameObject>> Drag_hintPointer;
    engine::Ref<engine::ParticleSystem> FinishParticles;
    engine::Ref<engine::ParticleSystem> ToolEnableParticle;
    engine::Ref<engine::GameObject> tool;
    engine::Ref<engine::GameObject> prev_tool;
    engine::Ref<engine::GameObject> Hand_motion;

    void Awake() override;

    void EnableTool(int tool_no);
    void Enable();
    void ShowHint(int i);
    void DisbaleHint(int i);
    void PlayFinishParticles(engine::GameObject* target);
    void ChangeScene();
    void Show_Hand_Hint(engine::Vector3 from_postion, engine::Vector3 To_postion);
    void Hide_hint();
    engine::Sequence Pop(engine::GameObject* obj);
    engine::Sequence Drager_hint(int tool_no);
    engine::Sequence ChangeSceneE();

    static void register_type();

  private:
    engine::Ref<SoundController> _sc;
};
