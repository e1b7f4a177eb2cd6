#pragma once

#include <vector>

#include "engine/Colorable.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "mother/MotherSingleton.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The brain's hair-trimming stage: its objects, its own fade picture in front of it, and the way back to the
// surgery panel once the hair is shaved.
class hairTrimmingController : public Mother_Module::Singleton<hairTrimmingController> {
  public:
    engine::Ref<engine::GameObject> HairMaskingParent;
    engine::Ref<engine::GameObject> BottomTool;
    engine::Ref<engine::GameObject> MaskingBG;
    engine::Ref<engine::GameObject> FadeImageFromRendererCanvas;
    engine::Ref<engine::GameObject> hairImageFromOriginalCanvas;
    std::vector<int> MyShortLevelsToChangeEnvoiremnt;

    void Start() override;

    void activateHairTrimStuff();
    void deactivateHairTrimStuff();
    void Fadeprep();
    void FadeIn();
    void FadeOut();
    void disableHairInOriginalCanvas();
    void CustomfunctionforPostTrimTransition();
    engine::Sequence transition();
    engine::Sequence fadeDelay();

    static void register_type();

  private:
    void set_stage(bool on);
    engine::Image* fade_image() const;
};

// The trimmer: pressed on its own collider it follows the finger; over the hair it shaves a trail of circles;
// once it has touched every piece of the hair mask the hair fades and the stage closes, once.
class TrimmerTool : public engine::Behaviour {
  public:
    bool canMove = false;
    bool canBegin = true;
    engine::Ref<engine::GameObject> circleGO;
    engine::Ref<engine::GameObject> circleParent;
    bool canDraw = false;
    engine::Vector2 currentPos;
    int count = 0;
    engine::Ref<engine::GameObject> bgForMasking;
    engine::Ref<engine::GameObject> bottomGOForMasking;
    engine::Ref<engine::GameObject> maskingParentGO;
    engine::Ref<engine::GameObject> hairParticle;
    int collidersCount = 0;
    engine::Ref<engine::GameObject> maskHairGO;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void DrawImage();
    engine::Sequence FadeInOutE();

    bool trimmed() const { return trimmed_; }

    static void register_type();

  private:
    void go_home();
    void start_sound();
    engine::Vector2 here() const;

    engine::Ref<engine::BoxCollider2D> _boxCollider2D;
    engine::Ref<engine::TweenScale> _tweenScale;
    engine::Colorable* srOfmaskHairGO = nullptr;
    // The stage completes on the first entry that finds every mask piece touched; later entries (the trimmer
    // keeps its collider on its way home) do not complete it again.
    bool trimmed_ = false;
};

// The panel's trimmer: a panel tool that plays a trimmer animation while dragged; the shaving is the stage's.
class trimmerDrag : public ToolDrag {
  public:
    std::vector<engine::Ref<engine::Image>> trimmers;

    trimmerDrag();
    void trimAnim();
    engine::Sequence trim();

    static void register_type();

  protected:
    const HintList* hint_list() const override { return nullptr; }
    void on_pick_up() override;
    void on_let_go() override;
};

}  // namespace Mother_Module
