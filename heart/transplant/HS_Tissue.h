#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

class SP_Bar;

// The tissue: every entry into the blood of the cut ("knife_blood") takes 0.05 of its alpha, reddens the
// tissue and fills the station's bar, which shows the wipes of the current drag only. Clean blood sends the
// tissue home and brings tool 4.
class HS_Tissue : public HS_Tool {
  public:
    engine::Ref<engine::Image> blood_img;
    engine::Ref<engine::Image> bloodytissue_img;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<SP_Bar> ProgressBar;
    engine::Color blood_color;
    engine::Color tissue_color;
    bool wiped = false;

    HS_Tissue() { targetName = "knife_blood"; }
    void Awake() override;
    void ShowTrayPicture() override;
    engine::Sequence TissueBack();

    static void register_type();

  protected:
    void show_hint() override;
    void hide_hint() override { hint->set_active(false); }
    void on_target(engine::Collider2D& other) override;

  private:
    engine::Ref<engine::GameObject> tissue_collider;
};

}  // namespace heart
