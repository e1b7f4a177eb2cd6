#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/HeartTool.h"

namespace heart {

class HB_Manager;
class HB_PopupInfo;

// A heart-block tray tool (laser, vacuum, dropper): the heart tray tool that shows its two target hints
// while dragged, and, once its targets are done, goes back into its slot and slides out of the tray.
class HB_Tool : public HeartTool {
  public:
    // Shown while the tool is dragged (the scene names them after the tool).
    std::vector<engine::Ref<engine::GameObject>> targetHints;

    void Awake() override;
    void ShowTrayPicture() override;

    static void register_type();

  protected:
    HB_Tool();

    bool may_follow() const override { return !locked(); }
    bool may_let_go() const override { return !locked(); }
    void show_hint() override { showHints(true); }
    void hide_hint() override { showHints(false); }
    void on_pick_up() override;

    engine::GameObject& moving() const { return *handPicture; }
    // The counts of the zoom popup a target lies in: on the target's parent's parent.
    static HB_PopupInfo& popupInfo(const engine::GameObject& target);
    // Into the slot, the tray picture 0.25 s later, out of the tray; the sequencer's next tool 0.1 s later
    // when asked.
    void goBack(bool nextTool);

    engine::Ref<HB_Manager> _toolsManager;

    void showHints(bool on);
};

}  // namespace heart
