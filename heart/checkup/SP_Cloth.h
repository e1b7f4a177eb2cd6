#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "heart/checkup/StationTool.h"

namespace heart {

// The cloth: dragged onto the patient, it disappears and the patient's picture shows it lying there.
class SP_Cloth : public StationTool {
  public:
    // The part of the patient's picture that the cloth replaces.
    engine::Ref<engine::Image> ch_img;
    // The tool the station enables 2 s after the cloth lands.
    int Nexttool = 0;

    SP_Cloth() { targetName = "ClothCollider"; }
    void CallNextTool();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;
    // No hints and no ghost.
    int hintNumber() const override { return -1; }
    void show_hint() override {}
    void hide_hint() override {}
    void hideGhostOnEndDrag() override {}
};

}  // namespace heart
