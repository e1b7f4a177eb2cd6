#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

class GpTimer;

// The bandage roll: laid on each of the seven targets tagged "BandageColliderTag" in turn, it fills the
// target's strip and comes back to the tray; the seventh ends the level 2 s after its strip is done and
// stops the count-down.
class HS_Bandage : public HS_Tool {
  public:
    std::vector<engine::Ref<engine::GameObject>> bandage_hints;
    int bandaged = 0;

    HS_Bandage() { targetTag = "BandageColliderTag"; }
    void Awake() override;
    void ShowTrayPicture() override;
    engine::Sequence BandageAnimation(engine::Image* bandage);
    void BandageBack();

    static void register_type();

  protected:
    // Once shown, the hints stay.
    void show_hint() override { showHints(); }
    void hide_hint() override { showHints(); }
    void on_target(engine::Collider2D& other) override;

  private:
    void showHints();

    engine::Ref<GpTimer> _timer;
};

}  // namespace heart
