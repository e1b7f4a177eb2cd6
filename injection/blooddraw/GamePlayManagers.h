#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"

namespace Injection_Module {

class TapOnHandScript;

// The check-up scene: shows the patient and its faces, and brings the second tray after the popup.
class GamePlay1Manager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Character;
    std::vector<engine::Ref<engine::GameObject>> Smile;
    std::vector<engine::Ref<engine::GameObject>> Pain;
    engine::Ref<engine::GameObject> bpHint;
    engine::Ref<engine::GameObject> bpHint2;
    engine::Ref<engine::GameObject> BabyBG;
    engine::Ref<engine::GameObject> Chair;
    engine::Ref<engine::GameObject> popupGP;
    engine::Ref<engine::GameObject> tool2;
    engine::Ref<engine::GameObject> oxygemMaskHint;
    engine::Ref<engine::GameObject> oxygemMaskHin2;
    engine::Ref<engine::TweenPosition> toolLayer1;
    engine::Ref<engine::TweenPosition> toolLayer2;

    void Start() override;

    void smileAnim();
    void DisableSmileAnim();
    void PainAnim();
    void DisablePainAnim();
    void PopupPanelEnable();
    void PopupPanelClose();
    void ToolLayerMove();

    engine::Sequence BpHintAfterStart();
    engine::Sequence OxygenHintAfterTray();

    static void register_type();

  private:
    void face(const std::vector<engine::Ref<engine::GameObject>>& faces, bool on);
    int customerNum = 0;
};

// The tapping that makes the vein show, shared by the vein and the medicine-injection scenes: eight counted
// taps raise the vein by 0.1 each, the ninth finishes; what the finish brings is the scene's own.
class VeinTapManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> CharacterObjects;
    engine::Ref<engine::Image> vein;
    engine::Ref<engine::GameObject> TapCircleHint;
    engine::Ref<engine::GameObject> TapHint;
    engine::Ref<engine::GameObject> Tap7Object;
    engine::Ref<TapOnHandScript> _tapOnHand;

    void tap7Times();

    int tapCount() const { return tapCount_; }
    float veinAlpha() const { return veinAlpha_; }
    bool tapEnable() const { return tapEnable_; }

    static void register_type();

  protected:
    VeinTapManager() = default;
    // The patient shown and the vein hidden, as both scenes open.
    void showPatientAndHideVein();
    // The progress bar of the tapping area, if it carries one.
    void reportFill(float fill);
    bool hasBar() const;
    virtual void tapping_done() = 0;
    engine::Sequence HandAfterStart();

    int tapCount_ = 0;
    float veinAlpha_ = 0;
    bool tapEnable_ = true;
};

// The vein scene of patients 2 to 5, arm or wrist variant.
class GamePlay2Manager : public VeinTapManager {
  public:
    engine::Ref<engine::GameObject> alcohalSnapTool;
    engine::Ref<engine::GameObject> alcohalSnapHint;
    engine::Ref<engine::GameObject> hint1;
    engine::Ref<engine::GameObject> TapParticles;

    void Start() override;
    engine::Sequence FirstHint();

    static void register_type();

  protected:
    void tapping_done() override;
};

// The medicine-injection scene; patients 2 and 3 tap the vein first, the others use the syringe at once.
class GamePlay4Manager : public VeinTapManager {
  public:
    engine::Ref<engine::GameObject> injectionTool;
    engine::Ref<engine::GameObject> injectionHint;
    engine::Ref<engine::GameObject> cottonParticles;

    void Start() override;

    static void register_type();

  protected:
    void tapping_done() override;
};

// The microscope lab: its closing popup.
class GamePlay3Manager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> finalPopup;

    void Start() override;
    void finalPopupEnable();
    engine::Sequence FinalPopupAfterWait();

    static void register_type();
};

}  // namespace Injection_Module
