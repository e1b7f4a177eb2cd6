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
    oxygenMaskDragNoseSurgery();

    static void register_type();
};

// The nose's (and the knee's) cotton: no gate, so it serves as a tray tool in the knee and a panel tool here;
// it keeps its own picture in the hand.
class cottonDragNoseSurgery : public cottonDrag {
  public:
    cottonDragNoseSurgery() { gate = Gate::None; }

    static void register_type();
};

// The mask stays on the face for 2 s of gas and 2 s more; a scene with a scroll view keeps it still
// meanwhile.
class oxygenMaskCollideNoseSurgery : public OxygenMaskTarget {
  public:
    bool isScrollingSingletonPresentInScene = false;

    oxygenMaskCollideNoseSurgery();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
    void after_mask() override;
    void scroll(bool on) const;
};

// The ECG runs, then the tray's next tool comes and the ampule slides in with it.
class stethoscopeCollisionNoseSurgery : public StethoscopeTarget {
  public:
    engine::Ref<engine::GameObject> injectionAmpule;

    stethoscopeCollisionNoseSurgery();

    static void register_type();

  protected:
    engine::Sequence after_switch() override;
};

// The arm: a tap on the held, filled injection empties it, the patient sleeps and the surgery panel comes in
// behind the fade.
class injectionPrickCollisionNoseSurgery : public InjectionTapTarget {
  public:
    engine::Ref<engine::GameObject> NoseSurgeryPanel;
    std::vector<engine::Ref<engine::Image>> injectionEmptyingImages;
    engine::Vector3 collisionRotation;

    injectionPrickCollisionNoseSurgery();
    void inject();
    engine::Sequence injectionPrick();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
};

}  // namespace Mother_Module
