#pragma once

#include "kit/RunState.h"
#include "mother/frame/ScissorFamily.h"

namespace Mother_Module {

// The brain's head bandage: cut, both halves into the holder, then the stage fades over to the hair trimming.
class scissorDragBrianSurgery : public ScissorDrag {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        BandageState bandage;
    };
    inline static BandageState& bandage = kit::RunState::of<RunValues>().bandage;

    BandageState& state() const override { return bandage; }

    static void register_type();
};

class scissorCutCollisionBrainSurgery : public BandageCutTarget {
  public:
    static void register_type();
};

class scissorCollisionBrainSurgery : public BandageHalfTarget {
  public:
    static void register_type();
};

class scissorPutCollision : public BandagePutTarget {
  public:
    // The halves lying in the holder, kept with the rest of the brain's bandage.
    static int& bandageCount() { return scissorDragBrianSurgery::bandage.bandageCount; }
    engine::Sequence sendBack();

    static void register_type();

  protected:
    void both_put_away() override { start_sequence("sendBack"); }
};

}  // namespace Mother_Module
