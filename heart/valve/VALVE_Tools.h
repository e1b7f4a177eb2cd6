#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "heart/ToolSequencer.h"

namespace heart {

class HS_PopupManager;

// The aorta-valve popup's sequencer: seven tools, each naming the next by its index; the used tool slides
// out to the right (the patch stays, it has become part of the valve). The last tool's drop closes the
// popup through the host.
class VALVE_Tools : public ToolSequencer {
  public:
    std::vector<engine::Ref<engine::GameObject>> hints;

    VALVE_Tools() : ToolSequencer({0.15f, 0.15f, 0.2f}, 0.15f) {}

    void Start() override;
    void EnableTool(int tool_no);
    engine::Sequence Enable(int num);
    void ShowHint(int i);
    void DisbaleHint(int i);
    void PlayFinishParticles(engine::GameObject* target);
    void ChangeScene();

    static void register_type();

  private:
    engine::GameObject& hint(int i) const;

    engine::Ref<HS_PopupManager> _popupManager;
};

}  // namespace heart
