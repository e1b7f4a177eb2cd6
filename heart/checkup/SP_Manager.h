#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "heart/ToolSequencer.h"

namespace heart {

// The check-up station: enables one tray tool at a time, shows the hints and ends the station. Tray slots
// are by tool number; a slot's first child is the tool.
class SP_Manager : public ToolSequencer {
  public:
    std::vector<engine::Ref<engine::GameObject>> hints;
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
    engine::Sequence ChangeSceneE();

    SP_Manager() : ToolSequencer({0.2f, 0.2f, 0.2f}, 0.13f) {}
    static void register_type();
};

}  // namespace heart
