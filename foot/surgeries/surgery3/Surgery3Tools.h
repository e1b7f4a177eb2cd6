#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foot/frame/LastPopup.h"
#include "foot/surgeries/InHandTool.h"

namespace FootSurgery_Module {

namespace FootSurgery_Module {

// The x-ray machine of the first scene: set on the ankle, it sweeps its scan lines twice, the broken bone
// flashes and the Proceed button grows; Proceed opens the operation scene.
class G3XrayScript : public ::FootSurgery_Module::InHandTool {
  public:
    engine::Ref<engine::Image> blueLine;
    engine::Ref<engine::Image> greenLine;
    engine::Ref<engine::Image> bone;
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> foot;
    // Sweeps still to run.
    int count = 2;

    G3XrayScript();
    void Start() override;
    engine::Sequence ScanningAnimation();
    engine::Sequence BoneFadeInOut();
    void ProceedClick(int num);

    static void register_type();

  protected:
    void on_pick_up() override { fade(*bone, 0, 0); }
    void on_target(engine::Collider2D& ankle) override;
};

}  // namespace FootSurgery_Module

// The guide line of the incision: blinks while the scalpel is in the hand, stays shown once it is on it.
class G3GuideLineScript : public engine::Behaviour {
  public:
    bool isEnable = false;

    void Start() override;
    engine::Sequence GuidelineFadeInOut();
    engine::Sequence FadeIn(bool temp);
    void BoolSet(bool enable) { isEnable = enable; }
    void GuideLineFadeInAnimation(bool enable);
    void StartGuideLineAnimation() { start_sequence("GuidelineFadeInOut"); }

    static void register_type();

  private:
    engine::Image* guideline = nullptr;
};

// The scalpel in the tray: set on the guide line, its in-hand picture stays there for the cut.
class G3KnifeScript : public InHandTool {
  public:
    engine::Ref<G3GuideLineScript> guideLine;
    engine::Ref<engine::Image> fadeImage;

    G3KnifeScript();
    void Start() override;

    static void register_type();

  protected:
    // The cutting hint shows at the contact, not in the hand.
    void show_hint() override {}
    void hide_hint() override {}
    void on_pick_up() override;
    void on_let_go() override { guideLine->isEnable = true; }
    void on_target(engine::Collider2D& line) override;
};

// The scalpel on the line: each drag event cuts a step further; the full cut hands over to the forceps.
class G3KnifeDragOnCut : public FillDrag {
  public:
    engine::Ref<engine::GameObject> knife;
    engine::Ref<engine::Image> guideLine;

    G3KnifeDragOnCut();
    // Lifting the finger leaves the scalpel on the line, still held: the next drag goes on cutting.
    void EndDrag() override {}
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_filled() override;
};

// The wound's width stepped from its size to `to` by `step` a frame or more: `first` then, after 0.01 s,
// `second` take the new width (`first` at the full height 685, `second` at `height`). Opening and closing.
engine::Sequence resizeWound(engine::Ref<engine::Image> first, engine::Ref<engine::Image> second,
                             float& width, float to, float step, float height);

// One tool sets two forceps into the incision; the second spreads them and the wound opens.
class G3ForcepScript : public InHandTool {
  public:
    engine::Ref<engine::GameObject> forcep1InHand;
    engine::Ref<engine::GameObject> forcep2InHand;
    int forcepNo = 1;
    std::vector<engine::Ref<engine::Image>> forcepHints;
    engine::Ref<engine::Image> OpenBody;
    engine::Ref<engine::Image> ForMask;

    G3ForcepScript();
    engine::Sequence ParentToolBack();
    engine::Sequence WoundOpen();

    static void register_type();

  protected:
    void show_hint() override {}
    void hide_hint() override {}
    void showLook(bool in) override;
    void on_target(engine::Collider2D& cut) override;

  private:
    engine::Ref<engine::GameObject> cutTarget;
    float width = 0;
    float height = 0;
};

// The tube fills the crack; then a tap on the broken bone sets it.
class G3TubeScript : public InHandTool {
  public:
    engine::Ref<engine::GameObject> foot;
    engine::Ref<engine::GameObject> tray;
    engine::Ref<engine::GameObject> brokenBone;
    engine::Ref<engine::Image> tube;
    engine::Ref<engine::Image> crack;
    engine::Ref<engine::Image> hintOnBrokenBone;

    G3TubeScript();
    engine::Sequence FinishTool();
    void BoneClick();
    engine::Sequence ToolChange();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& crack) override;

  private:
    bool isClicked = false;
};

// The bone plate stays on the bone.
class G3PlateScript : public InHandTool {
  public:
    G3PlateScript();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& bone) override;
};

// Five screws into five holes, in any order; then the holes are readied for the drill in their own order.
class G3ScrewScript : public FootTool {
  public:
    std::vector<engine::Ref<engine::Collider2D>> screwColliders;
    // Screws still to place.
    int count = 5;

    G3ScrewScript();
    engine::Sequence ToolEnableAndTagChange();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& hole) override;
};

// The drill drives each screw home; after the fifth the forceps come back and the wound closes.
class G3DrillScript : public InHandTool {
  public:
    std::vector<engine::Sprite> drills;
    engine::Ref<engine::GameObject> foot;
    engine::Ref<engine::GameObject> tray;
    // Screws still to drive.
    int count = 5;
    engine::Ref<engine::Image> OpenBody;
    engine::Ref<engine::Image> ForMask;
    engine::Ref<engine::GameObject> forcep1InHand;
    engine::Ref<engine::GameObject> forcep2InHand;

    G3DrillScript();
    engine::Sequence DrillAnimation();
    engine::Sequence BoolDisable(engine::Ref<engine::GameObject> screw);
    engine::Sequence TagChange();
    engine::Sequence ForcepReverseAnimation();

    static void register_type();

  protected:
    void showLook(bool in) override;
    void on_target(engine::Collider2D& screw) override;

  private:
    float width = 0;
    float height = 0;
};

// The stapler closes the incision with eight stitches in a fixed order, and ends the surgery.
class G3StaplerScript : public InHandTool {
  public:
    engine::Ref<engine::GameObject> moveableStapler;
    engine::Ref<engine::GameObject> tray;
    engine::Ref<engine::Image> cut;
    // Stitches made; the current stitch.
    int count = 0;
    std::vector<engine::Ref<engine::Collider2D>> stitches;
    std::vector<engine::Sprite> stitchSprite;
    engine::Ref<LastPopup> levelCompletePopup;

    G3StaplerScript();
    engine::Sequence StaplerAnimation();
    engine::Sequence ToolBack();

    static void register_type();

  protected:
    void show_hint() override;
    void hide_hint() override;
    void on_target(engine::Collider2D& stitch) override;
};

void register_surgery3();

}  // namespace FootSurgery_Module
