#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "heart/StationTool.h"

// The cloth: dragged onto the patient, it disappears and the patient's picture shows it lying there.
class SP_Cloth : public StationTool {
  public:
    // The part of the patient's picture that the cloth replaces.
    engine::Ref<engine::Image> ch_img;
    // The tool the station enables 2 s after the cloth lands.
    int Nexttool = 0;

    void BeginDrag() override;
    void EndDrag() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void CallNextTool();

    static void register_type();

  protected:
    int hintNumber() const override { return -1; }
};
