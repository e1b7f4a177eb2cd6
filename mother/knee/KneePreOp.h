#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/frame/CottonWipe.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/PreOpTools.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The knee's first part keeps its scroll view still while the ECG runs (and while the syringe is in).
class stethoscopeCollisionKneeSurgery : public StethoscopeTarget {
  public:
    stethoscopeCollisionKneeSurgery();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
    engine::Sequence after_switch() override;
};

// The mask shrinks a little on the knee's patient and the gas starts half a second later.
class oxygenMaskCollideKneeSurgery : public OxygenMaskTarget {
  public:
    oxygenMaskCollideKneeSurgery();

    static void register_type();
};

// Scenes may carry it; it does nothing.
class oxygenMaskDragKnee : public engine::Behaviour {
  public:
    static void register_type();
};

// The tweezer: a tray tool that carries one junk item at a time to the bin. While it carries one it keeps its
// drag picture, even resting in the tray, and lights the bin's hints.
class tweezerDragKneeSurgeryCommon : public ToolDrag {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool tweezerBusy = false;
    };
    inline static bool& tweezerBusy = kit::RunState::of<RunValues>().tweezerBusy;
    engine::Ref<engine::GameObject> junkHolder;
    engine::Sprite plantSprite;
    engine::Sprite spikeSprite;
    engine::Sprite nailSprite;
    engine::Sprite normalSprite;

    tweezerDragKneeSurgeryCommon();
    void Start() override;
    void spikeImage() { show(spikeSprite); }
    void nailImage() { show(nailSprite); }
    void plantImage() { show(plantSprite); }
    void normalImage() { show(normalSprite); }

    static void register_type();

  protected:
    const HintList* hint_list() const override;
    bool swaps_back() const override { return !tweezerBusy; }
    void on_pick_up() override;

  private:
    void show(const engine::Sprite& sprite);
};

// A junk item in the wound: an empty tweezer takes it, wearing the item's kind in its tag.
class JunkItemTarget : public DropTarget {
  public:
    engine::Ref<engine::GameObject> hint;

    static void register_type();

  protected:
    JunkItemTarget() { toolTag = "tweezer"; }
    bool accepts(engine::Collider2D& other) const override;
    void contact(engine::Collider2D& other) override;
    // "spike", "nail" or "plant".
    virtual const char* kind() const = 0;
};

class spikeCollisionKneeSurgery : public JunkItemTarget {
  public:
    static void register_type();

  protected:
    const char* kind() const override { return "spike"; }
};

class nailCollisionKneeSurgery : public JunkItemTarget {
  public:
    static void register_type();

  protected:
    const char* kind() const override { return "nail"; }
};

class plantCollisionKneeSurgery : public JunkItemTarget {
  public:
    static void register_type();

  protected:
    const char* kind() const override { return "plant"; }
};

// The bin: each item dropped shows in it for a moment; the ninth sends the tweezer home and ends the step
// once.
class junkCollisionScriptKnee : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int collisionCount = 0;
    };
    inline static int& collisionCount = kit::RunState::of<RunValues>().collisionCount;
    engine::Ref<engine::GameObject> nail;
    engine::Ref<engine::GameObject> plant;
    engine::Ref<engine::GameObject> spike;
    engine::Ref<engine::GameObject> hint;
    engine::Vector3 instantiationPosition;

    void Start() override { collisionCount = 0; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence sendback();

    static constexpr int kItems = 9;

    static void register_type();

  private:
    engine::Ref<engine::GameObject> tweezer;
    engine::Ref<engine::GameObject> currentObject;
    bool handedOver_ = false;
};

// The blood on the knee: once wiped the tray's next tool comes and the ampule slides in.
class cottonCollisionKneeSurgery : public CottonWipeTarget {
  public:
    using CottonWipeTarget::cleanBlood;
    engine::Ref<engine::GameObject> injectionAmpule;

    cottonCollisionKneeSurgery() { cottonToFull = true; }

    static void register_type();

  protected:
    engine::Sequence after_clean() override;
};

// The prick on the knee: the prick design with the fixing sound at the contact, the scroll view still and
// only the first emptying picture shown; the sprite-built bone surgery comes in behind the fade.
class injectionPrickCollisionKneeSurgery : public PrickToPanelTarget {
  public:
    using InjectionTapTarget::enableraycast;
    using PrickToPanelTarget::inject;
    injectionPrickCollisionKneeSurgery();

    static void register_type();

  protected:
    engine::Sequence empty_injection() override;
};

}  // namespace Mother_Module
