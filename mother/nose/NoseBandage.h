#pragma once

#include "kit/RunState.h"
#include "mother/frame/ScissorFamily.h"

namespace Mother_Module {

// The nose's bandage: a slower cut with smaller snips, then both halves into the holder.
class scissorDragNoseSurgery : public ScissorDrag {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        BandageState bandage;
    };
    inline static BandageState& bandage = kit::RunState::of<RunValues>().bandage;

    scissorDragNoseSurgery();
    BandageState& state() const override { return bandage; }

    static void register_type();
};

class scissorCutCollisionNoseSurgery : public BandageCutTarget {
  public:
    scissorCutCollisionNoseSurgery();

    static void register_type();
};

class scissorCollisionNoseSurgery : public BandageHalfTarget {
  public:
    static void register_type();
};

class scissorPutCollisionNoseSurgery : public BandagePutTarget {
  public:
    engine::Sequence sendBack();

    static void register_type();

  protected:
    void both_put_away() override { start_sequence("sendBack"); }
};

}  // namespace Mother_Module
