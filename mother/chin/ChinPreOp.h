#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Text.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/PreOpTools.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The chin's (and the skin's) plain tray tools.
class stethoscopeDragChin : public ToolDrag {
  public:
    using ToolDrag::endDrag;
    static void register_type();
};

class oxygenMaskDragChin : public ToolDrag {
  public:
    using ToolDrag::endDrag;
    static void register_type();
};

class thermometerDragChin : public ToolDrag {
  public:
    using ToolDrag::endDrag;
    static void register_type();
};

// The stethoscope waits a second after the monitor leaves before it glides home.
class stethoscopeCollisionChin : public StethoscopeTarget {
  public:
    using StethoscopeTarget::Activate;
    stethoscopeCollisionChin() { releaseWait = 1; }

    static void register_type();
};

// The mask grows on the face and keeps that size; the gas starts half a second in and the sound goes on.
class oxygenMaskCollideChin : public OxygenMaskTarget {
  public:
    using OxygenMaskTarget::moveback;
    oxygenMaskCollideChin();

    static void register_type();
};

// The last tray step: the reading counts up to a drawn temperature, stays shown, and the stage fades over to
// the surgery panel. The thermometer is used up.
class thermometerCollideChin : public DropTarget {
  public:
    engine::Ref<engine::GameObject> thermometerCounterDisplay;
    engine::Ref<engine::GameObject> succeedingPanel;
    engine::Ref<engine::Text> thermometerReading;

    thermometerCollideChin();
    engine::Sequence moveback();
    int temperature() const { return Temperature; }

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;

  private:
    int Temperature = 0;
};

}  // namespace Mother_Module
