#pragma once

#include "engine/Sequence.h"
#include "mother/frame/PlacedPieceDrag.h"

namespace Mother_Module {

// The chin's single-picture panel pieces (the bone piece, the two plates, the bandage): dragged from where
// the scene puts them home, pickable again 0.4 s after the let-go.
class ChinPieceDrag : public PlacedPieceDrag {
  public:
    engine::Sequence reset() override;

    static void register_type();

  protected:
    ChinPieceDrag();
};

}  // namespace Mother_Module
