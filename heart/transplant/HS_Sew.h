#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

// A sewing tool: it stays in its slot and only its needle follows the finger until the first stitch
// (HS_SewCollision sews). `turn` picks the hints a drag shows: 0 the vein points, 1 the points along the cut.
class HS_Sew : public HS_Tool {
  public:
    std::vector<engine::Ref<engine::GameObject>> vein_hints;
    std::vector<engine::Ref<engine::GameObject>> cut_hints;
    int turn = 0;

    HS_Sew();
    void Drag() override;

    static void register_type();

  protected:
    void show_hint() override { showHints(true); }
    void hide_hint() override { showHints(false); }
    void glide_home() override;

  private:
    void showHints(bool on);
};

}  // namespace heart
