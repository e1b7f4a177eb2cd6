#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/transplant/HS_StrokeTool.h"

namespace heart {

// The marker: dropped on "MarkerCollider" it snaps on, and each downward stroke of the finger draws the line
// a little further (91 strokes from an empty line); then it goes home and hands over to tool 2.
class HS_Marker : public HS_StrokeTool {
  public:
    engine::Ref<engine::Image> markerline_img;

    HS_Marker() { targetName = "MarkerCollider"; }
    void Marker_Drag();
    engine::Sequence MarkerMoveBack();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;

  private:
    engine::Ref<engine::GameObject> marker_collder;
};

}  // namespace heart
