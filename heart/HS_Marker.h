#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/HS_Tool.h"
#include "heart/StrokeCounter.h"

// The marker: dropped on "MarkerCollider" it snaps on, and each downward stroke of the finger draws the line
// a little further (91 strokes from an empty line); then it goes home and hands over to tool 2.
class HS_Marker : public HS_Tool {
  public:
    engine::Ref<engine::Image> markerline_img;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> Hint_Pointer;

    HS_Marker() { targetName = "MarkerCollider"; }
    void Marker_Drag();
    engine::Sequence MarkerMoveBack();
    void ShowTrayPicture() override;

    static void register_type();

  protected:
    void show_hint() override {
        if (Hint_Pointer) Hint_Pointer->set_active(true);
    }
    void hide_hint() override { hint->set_active(false); }
    void on_target(engine::Collider2D& other) override;

  private:
    engine::Ref<engine::GameObject> marker_collder;
    heart::StrokeCounter strokes{heart::StrokeCounter::Way::Down, true};
};
