#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foot/frame/FootTool.h"
#include "foot/frame/LastPopup.h"

namespace FootSurgery_Module {

// The stapler closes the cut with five staples, one drag each; each staple's target appears after the last.
class StaplerScript : public AttachTool {
  public:
    engine::Ref<engine::GameObject> staplerHandle;
    engine::Ref<engine::GameObject> tray;
    engine::Ref<engine::Image> cutClose;
    // The cut with 1 to 5 staples at 1 to 5.
    std::vector<engine::Sprite> stitches;
    // The targets of staples 2 to 5 at 1 to 4.
    std::vector<engine::Ref<engine::GameObject>> emptyColliders;

    StaplerScript();
    engine::Sequence HandleAnim();
    engine::Sequence ParticleAnim();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& cut) override;
};

// The bandage roll wraps the foot and ends the first surgery.
class BandageScript : public FootTool {
  public:
    engine::Ref<engine::Image> footBandage;
    engine::Ref<LastPopup> levelCompletePopup;

    BandageScript();
    engine::Sequence FinishGameplay();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& bandage) override;

  private:
    bool applied = false;
};

}  // namespace FootSurgery_Module
