#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "mother/frame/CottonWipe.h"
#include "mother/frame/PreOpTools.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The nose's (and the knee's) oxygen mask: a silent tray tool, pickable again 0.4 s after a release.
class oxygenMaskDragNoseSurgery : public ToolDrag {
  public:
    using ToolDrag::endDrag;
    oxygenMaskDragNoseSurgery();

    static void register_type();
};

// The nose's (and the knee's) cotton: no gate, so it serves as a tray tool in the knee and a panel tool here;
// it keeps its own picture in the hand.
class cottonDragNoseSurgery : public cottonDrag {
  public:
    using ToolDrag::endDrag;
    cottonDragNoseSurgery() { gate = Gate::None; }

    static void register_type();
};

// The mask stays on the face for 2 s of gas and 2 s more; a scene with a scroll view keeps it still
// meanwhile.
class oxygenMaskCollideNoseSurgery : public OxygenMaskTarget {
  public:
    using OxygenMaskTarget::moveback;
    bool isScrollingSingletonPresentInScene = false;

    oxygenMaskCollideNoseSurgery();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
    void after_mask() override;
};

// The ECG runs, then the tray's next tool comes and the ampule slides in with it.
class stethoscopeCollisionNoseSurgery : public stethoscopeCollision {
  public:
    using StethoscopeTarget::Activate;
    stethoscopeCollisionNoseSurgery();

    static void register_type();
};

// The arm: the prick design as it stands, silent at the contact.
class injectionPrickCollisionNoseSurgery : public PrickToPanelTarget {
  public:
    using PrickToPanelTarget::inject;
    using PrickToPanelTarget::injectionPrick;
    static void register_type();
};

}  // namespace Mother_Module
