#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The plain tray tools of the pre-operations (the brain's, the nose's and the knee's stethoscope and mask).
class stethoscopeDrag : public ToolDrag {
  public:
    using ToolDrag::endDrag;
    static void register_type();
};

class oxygenMaskDrag : public ToolDrag {
  public:
    static void register_type();
};

// The design of the oxygen-mask spots: the mask is held on the face while the gas flows, then goes home and
// the tray offers its next tool. Variants differ in when the gas starts, how long it flows, whether the mask
// grows on the face and whether the oxygen sound is stopped.
class OxygenMaskTarget : public DropTarget {
  public:
    engine::Ref<engine::ParticleSystem> oxygenGas;

    engine::Sequence moveback();

    static void register_type();

  protected:
    OxygenMaskTarget();
    void on_contact(engine::Collider2D& other) override;

    // 0: the gas starts with the contact.
    float gasDelay = 0;
    float holdTime = 1.3f;
    float putBackWait = 0.7f;
    bool stopsSound = true;
    // 0: the mask keeps its scale.
    float holdScale = 0;
    // The step's end: the tray's next tool.
    virtual void after_mask() { tray_next(); }
};

// The brain's (and the nose's and knee's) oxygen-mask spot.
class oxygenMaskCollide : public OxygenMaskTarget {
  public:
    static void register_type();
};

// The design of the stethoscope spots: the ECG monitor slides in and its beat lines run for 3.5 s, then the
// stethoscope goes home and the tray offers its next tool.
class StethoscopeTarget : public DropTarget {
  public:
    engine::Ref<engine::Tweener> greenbeat;
    engine::Ref<engine::Tweener> bluebeat;
    engine::Ref<engine::GameObject> ECGMachine;

    engine::Sequence Activate();

    static void register_type();

  protected:
    StethoscopeTarget();
    // From putting the stethoscope back to its glide home.
    float releaseWait = 0.1f;
    // After the next tray tool is asked for; the brain slides the injection's ampule in.
    virtual engine::Sequence after_switch();
    void beats(bool on);
};

// The brain's (and the nose's) stethoscope spot: the ampule slides in after the switch.
class stethoscopeCollision : public StethoscopeTarget {
  public:
    engine::Ref<engine::GameObject> injectionAmpule;

    static void register_type();

  protected:
    // From the switch to the ampule's slide; 0: with the switch.
    float ampuleWait = 0.35f;
    engine::Sequence after_switch() override;
};

// The injection: a single-image tray tool whose tag carries its state ("injectionTool" empty,
// "injectionFilled" from the ampule, "Untagged" once given); it lies turned in the tray and turns to its drag
// rotation in the hand.
class injectionDrag : public ToolDrag {
  public:
    using kit::DragTool::Drag;
    using ToolDrag::beginDrag;
    using ToolDrag::endDrag;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> hint2;

    injectionDrag();
    void Start() override;

    static void register_type();

  protected:
    const HintList* hint_list() const override;
    void on_pick_up() override;
};

// The design of the injection's two spots: the spot holds the injection and waits for a tap on it (0.5 s
// after the contact), which runs the step once.
class InjectionTapTarget : public DropTarget {
  public:
    void enableraycast();

    static void register_type();

  protected:
    InjectionTapTarget() = default;
    // The tap arms the step only once.
    bool take_tap();
    void hold_for_tap();
    engine::Image* injection_image() const;
    // The injection shows each image's picture in turn, 0.2 s apart.
    engine::Sequence show_pictures(std::vector<engine::Ref<engine::Image>> pictures);

    bool isCollided = false;
};

// The ampule: the injection is turned over it and a tap fills it; it goes home filled and is offered again.
class injectionCollision : public InjectionTapTarget {
  public:
    using InjectionTapTarget::enableraycast;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> hint2;
    std::vector<engine::Ref<engine::Image>> injectionFillImages;

    injectionCollision();
    void siphon();
    engine::Sequence fillInjection();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
};

// The patient's arm: a tap gives the filled injection; the patient is put to sleep and the pre-operation
// ends. A short level shows the tray's finish popup; otherwise the surgery panel comes in behind the fade.
class injectionPrickCollision : public InjectionTapTarget {
  public:
    using InjectionTapTarget::enableraycast;
    engine::Ref<engine::GameObject> bloodBorder;
    std::vector<engine::Ref<engine::Image>> injectionEmptyingImages;
    engine::Vector3 collisionRotation;
    engine::Ref<engine::GameObject> tapHint;
    std::vector<int> MyShortLevelsToChangeEnvoiremnt;
    // The stage the pre-operation hands over to, switched on behind the fade.
    engine::Ref<engine::GameObject> succeedingPanel;

    injectionPrickCollision();
    void Start() override;
    void inject();
    void OpenNextStep();
    engine::Sequence injectionPrick();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
};

// The design of the prick that ends a pre-operation on a stage of its own (the nose's arm, the knee): a tap
// on the held, filled injection empties it, the patient sleeps, the injection goes home used up and
// `NoseSurgeryPanel` comes in behind the fade. Variants differ in how the injection empties and whether the
// scroll view stands still from the contact to the hand-back.
class PrickToPanelTarget : public InjectionTapTarget {
  public:
    engine::Ref<engine::GameObject> NoseSurgeryPanel;
    std::vector<engine::Ref<engine::Image>> injectionEmptyingImages;
    engine::Vector3 collisionRotation;

    void inject();
    engine::Sequence injectionPrick();

    static void register_type();

  protected:
    PrickToPanelTarget();
    void on_contact(engine::Collider2D& other) override;

    bool holdsScroll = false;
    // Each picture in turn, then the insert sound (none without pictures), then 0.1 s.
    virtual engine::Sequence empty_injection();
};

}  // namespace Mother_Module
