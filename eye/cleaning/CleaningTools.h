#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/DragTool.h"

namespace eye {

class SoundController_Eye;

class GamePlay2Manager;

// What sets one cleaning tool apart: its stage, pictures, sizes and the pivot it hangs from while held.
struct CleaningToolLook {
    int stage;
    const char* heldSprite;
    const char* traySprite;
    engine::Vector2 heldSize;
    engine::Vector2 traySize;
    // Unset (negative): the pivot stays as it is.
    engine::Vector2 heldPivot;
};

// A cleaning tool of the eye: it can be picked up only in its own stage of the level and once the eye is
// open; every release sends it back to its tray. The scene binds its begin-drag, drag, end-drag and
// pointer-up events.
class CleaningTool : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> moveableParent;
    engine::Ref<engine::GameObject> stationaryParent;
    engine::Vector2 moveRectSize;
    engine::Vector2 stationaryRectSize;
    // The hint shown while the tool is held.
    engine::Ref<engine::GameObject> hints;
    bool canMove = true;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<GamePlay2Manager> _gamePlay2Manager;

    void Awake() override;
    void Start() override;

    void ObjectPointerDown() {}
    void ObjectBeginDrag() { BeginDrag(); }
    void ObjectDrag() { Drag(); }
    virtual void ObjectEndDrag() {}
    void ObjectPointerUp() { EndDrag(); }

    void ShowHandPicture() override;
    void ShowTrayPicture() override;

    // The stage gate holds this tool's number and the eye is open.
    bool inItsStage() const;

    static void register_type();

  protected:
    explicit CleaningTool(const CleaningToolLook& look);

    bool may_pick_up() const override { return inItsStage(); }
    bool may_follow() const override { return inItsStage(); }
    bool may_let_go() const override { return true; }
    void on_pick_up() override;
    void on_let_go() override;
    void show_hint() override;
    void hide_hint() override;

    void setPivot(engine::Vector2 pivot);
    void setCollider(bool on);

    engine::Ref<engine::Image> image;
    engine::Sprite heldSprite;
    engine::Sprite traySprite;

  private:
    const CleaningToolLook& look_;
};

class Tweezer : public CleaningTool {
  public:
    int count = 0;
    engine::Sprite oneBug;
    engine::Sprite twoBugs;

    Tweezer();
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void GoBack();

    static void register_type();

  protected:
    bool may_follow() const override { return canMove && inItsStage(); }
    bool may_let_go() const override { return canMove; }
    void on_pick_up() override;
};

class Laser : public CleaningTool {
  public:
    bool isCollided = false;
    bool isNotUsing = true;
    engine::Sprite firing;

    Laser();
    void Start() override;
    void ObjectEndDrag() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void TargetRemoved();
    engine::Sequence Blink();

    static void register_type();

  protected:
    void on_let_go() override;
};

class Shower : public CleaningTool {
  public:
    engine::Ref<engine::ParticleSystem> showerParticle;

    Shower();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void register_type();

  protected:
    void on_pick_up() override;
    void on_let_go() override;
};

class Tissue : public CleaningTool {
  public:
    Tissue();

    static void register_type();
};

// Stage 1: tapped, it opens the eye. It can also be picked up and carried, with no gate.
class Catcher : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> moveableParent;
    engine::Ref<engine::GameObject> stationaryParent;
    engine::Ref<engine::GameObject> catcherParent;
    engine::Ref<engine::TweenScale> _tweenScaleOfCatcher;
    bool canPress = true;
    engine::Vector2 moveRectSize{265, 594};
    engine::Vector2 stationaryRectSize{334, 242};
    engine::Ref<GamePlay2Manager> _gamePlay2Manager;
    engine::Ref<SoundController_Eye> _soundController;

    Catcher();
    void Start() override;
    void ObjectPointerDown();
    void OldObjectPointerDown();
    void ObjectDrag() { Drag(); }
    void ObjectPointerUp() { EndDrag(); }
    void ShowHandPicture() override;
    void ShowTrayPicture() override;
    engine::Sequence OpenEye();

    static void register_type();

  protected:
    bool may_follow() const override { return true; }
    bool may_let_go() const override { return true; }
    void on_pick_up() override;

  private:
    engine::Ref<engine::Image> image;
    engine::Sprite heldSprite;
    engine::Sprite traySprite;
};

// A target that is clean: its effect on, its hint off.
class CleaningTarget : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> finishParticle;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<GamePlay2Manager> _gamePlay2Manager;

    void Start() override;

    static void register_type();

  protected:
    CleaningTarget() = default;
    void showClean();
    void setCollider(bool on);
    engine::Ref<engine::Image> image;
};

class TweezerBug : public CleaningTarget {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();
};

// A dirt that fades while its tool is held on it: every contact report starts a fade that, after 2 s of
// contact, lowers it one step at each report, until it is gone.
class FadingDirt : public CleaningTarget {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    engine::Sequence Fade();

    static void register_type();

  protected:
    explicit FadingDirt(const char* toolTag) : toolTag_(toolTag) {}
    // The tool is on it (the fade goes on while it is).
    virtual bool touched() const = 0;
    virtual void setTouched(bool on) = 0;
    virtual void lowerOnce() = 0;
    virtual bool gone() const = 0;
    virtual void removed() = 0;
    virtual void entered() {}
    virtual void exited() {}
    virtual void stayed() {}

  private:
    const char* toolTag_;
};

class LaserDirt : public FadingDirt {
  public:
    engine::Ref<engine::GameObject> laserGO;
    bool canRemove = false;
    engine::Color dirtColor;

    LaserDirt() : FadingDirt("Laser") {}

    static void register_type();

  protected:
    bool touched() const override { return canRemove; }
    void setTouched(bool on) override { canRemove = on; }
    void entered() override;
    void lowerOnce() override;
    bool gone() const override;
    void removed() override;
};

class ShowerDirt : public FadingDirt {
  public:
    bool isCollided = false;
    float fadeAmount = 1.0f;

    ShowerDirt() : FadingDirt("Shower") {}

    static void register_type();

  protected:
    bool touched() const override { return isCollided; }
    void setTouched(bool on) override { isCollided = on; }
    void entered() override;
    void exited() override;
    void stayed() override;
    void lowerOnce() override;
    bool gone() const override { return fadeAmount < 0.1f; }
    void removed() override;
};

// The eye water: each wipe of the tissue (a touch and a leave) clears it a little; it is done when the
// tissue leaves it below 0.6.
class EyeWaterCollider : public CleaningTarget {
  public:
    float fadeAmount = 1.0f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void register_type();
};

}  // namespace eye
