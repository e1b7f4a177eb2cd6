#pragma once

#include "mother/frame/ScissorFamily.h"

namespace Mother_Module {

// The brain's head bandage: cut, both halves into the holder, then the stage fades over to the hair trimming.
class scissorDragBrianSurgery : public ScissorDrag {
  public:
    inline static BandageState bandage;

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
