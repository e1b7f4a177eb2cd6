#pragma once

#include <vector>

#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/ProgressBar.h"
#include "legclinic/tools/LegTool.h"

namespace FootSurgery_Module {

// The rubbing tools: every new contact with a target makes its dirt picture (the target's first child)
// fainter by the tool's step; at alpha 0 the target is clean, and at the tool's count the tool leaves and
// hands over. The cotton, tissue, shower, soap and cracker are one rub step with a table of their own steps.
class RubbingTool : public LegTool {
  public:
    // The little steps a tool takes around the picture change, in its table's order.
    enum class Step {
        ShowBar,
        HideBar,
        OnTop,
        Pain,
        Happy,
        CottonRubSound,
        SoapSound,
        CrackerSound,
        BubblesSound,
        FinishSound,
        Particle,
        ColliderOff,
        HintOff,
        Untag,
        HideHint,
        HideBubbles,
        HideTarget,
        LatherFull,
        SoapParticles,
    };
    enum class Fill { None, OneMinusAlpha, Lather };
    // What follows a clean target: whether the tool goes home first (and when), the first wait at the
    // count, and whether it leaves with its tray slot.
    enum class Finish { Cotton, Tissue, Shower, SoapLike };
    struct Design {
        float step;
        Fill fill;
        std::vector<Step> before;
        std::vector<Step> finish;
        Finish end;
        float firstWait;
        bool barAtStart;
        bool hintAtStart;
    };

    kit::ProgressBar* bar() const { return bar_.get(); }

    void Start() override;
    engine::Sequence DoneRemovingDirt();

    static void register_type();

  protected:
    explicit RubbingTool(const Design& design) : design_(design) {}
    void on_contact(engine::GameObject& target) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // Cotton only: its overlay darkens with use.
    virtual void on_counted_contact() {}

    engine::Ref<kit::ProgressBar> bar_;
    engine::Ref<engine::GameObject> GO_spriteWithDirt;
    engine::Ref<engine::GameObject> GO_DonePopUp;
    engine::Ref<engine::GameObject> GO_bubbles;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::Image> GO_jhag;
    // The cotton and the tissue calm the patient when a contact ends.
    bool normalOnExit = false;

  private:
    void run(Step step, engine::GameObject& target);
    const Design& design_;
};

class CottonToolScript : public RubbingTool {
  public:
    CottonToolScript();
    void Start() override;
    static void register_type();

  protected:
    void on_counted_contact() override;

  private:
    engine::Color alphaColor;
};

class TissueToolScript : public RubbingTool {
  public:
    TissueToolScript();
    void GamePlayDone();
    static void register_type();
};

class ShowerToolScript : public RubbingTool {
  public:
    ShowerToolScript();
    static void register_type();
};

class SoapToolScript : public RubbingTool {
  public:
    SoapToolScript();
    static void register_type();
};

class CrackerToolScript : public RubbingTool {
  public:
    CrackerToolScript();
    static void register_type();
};

}  // namespace FootSurgery_Module
