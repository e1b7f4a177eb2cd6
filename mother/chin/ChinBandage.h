#pragma once

#include "kit/RunState.h"
#include "mother/frame/ScissorFamily.h"

namespace Mother_Module {

// The chin's bandage: the scissor cuts it, both halves go to the holder, and the panel brings its next tool.
class scissorDragChinSurgery : public ScissorDrag {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        BandageState bandage;
    };
    inline static BandageState& bandage = kit::RunState::of<RunValues>().bandage;

    scissorDragChinSurgery() { pickUpSound = &SoundControlPanel::playToolPickupSound; }
    BandageState& state() const override { return bandage; }

    static void register_type();
};

// Its cut starts a beat later and takes less bandage per snip; what is left is cleared at the end.
class scissorCutCollisionChinSurgery : public BandageCutTarget {
  public:
    using BandageCutTarget::cutAnim;
    using BandageCutTarget::scissorAnim;
    using BandageCutTarget::scissorCut;
    scissorCutCollisionChinSurgery();

    static void register_type();
};

class scissorCollisionChinSurgery : public BandageHalfTarget {
  public:
    static void register_type();
};

class scissorPutCollisionChinSurgery : public BandagePutTarget {
  public:
    engine::Sequence sendBack();

    static void register_type();

  protected:
    void both_put_away() override { start_sequence("sendBack"); }
};

}  // namespace Mother_Module
