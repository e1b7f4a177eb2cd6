#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// A piece the child places (a bone piece, the steel plate, a screw, the clean skin): the piece itself is
// dragged from where it lies, and it stays where its target puts it.
class PlacedPieceDrag : public ToolDrag {
  public:
    engine::Ref<engine::GameObject> Hint;

    engine::Sequence reset() override;

    static void register_type();

  protected:
    PlacedPieceDrag();
    void on_pick_up() override;

    bool hidesHintOnPickUp = true;
    // The reset shows the hint again (the screw, offered for the next hole).
    bool hintBackOnReset = false;
};

}  // namespace Mother_Module
