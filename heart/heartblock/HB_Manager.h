#pragma once

#include "engine/GameObject.h"
#include "heart/ToolSequencer.h"

namespace heart {

// The heart-block popup's sequencer: its tray brings the laser, the vacuum and the dropper (last) one after
// another with the hand hint, and slides each finished tool out to the right. It keeps its own count of the
// next tool, raised only once the tool slides in.
class HB_Manager : public ToolSequencer {
  public:
    int tool_no = 0;

    HB_Manager() : ToolSequencer({0.15f, 0.15f, 0.2f}, 0.15f) {}

    void Awake() override;
    void EnableTool();
    void Enable();
    void ToolBack(engine::GameObject* t);

    static void register_type();
};

}  // namespace heart
