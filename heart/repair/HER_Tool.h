#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "heart/frame/SoundController.h"
#include "kit/DragTool.h"

namespace heart {

class HER_SubManager;

// The heart-repair tools' one shape: a finger down picks the tool up (while it can move), it hangs above
// and left of the finger, and a finger up sends it home under its parent in 0.3 s; on its target it snaps,
// pops and does its work, then reports to the manager by message. Each tool starts the hand hint when it
// first comes on.
class HER_Tool : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> stationaryParent;
    bool canMove = false;
    engine::Ref<engine::GameObject> stationaryGO;
    engine::Ref<engine::GameObject> moveableGO;
    engine::Ref<engine::GameObject> hintParent;
    engine::Ref<engine::GameObject> manager;
    std::vector<engine::Ref<engine::GameObject>> Drag_hintPointer;
    engine::Ref<engine::GameObject> Drag_Hint;
    engine::Ref<engine::GameObject> Drag_Hint_IntialPostion;

    void Start() override;
    void ShowHandPicture() override { showLook(true); }
    void ShowTrayPicture() override { showLook(false); }
    virtual void MoveBack() {}
    engine::Sequence Drager_hint(int i);

    static void register_type();

  protected:
    HER_Tool();

    bool may_pick_up() const override { return canMove; }
    bool may_follow() const override { return canMove && isBegin; }
    bool may_let_go() const override { return canMove; }
    void on_pick_up() override;
    void on_let_go() override;
    void set_pulse(bool on) override;
    void show_hint() override { setHints(true); }
    void hide_hint() override { setHints(false); }

    // The swell after a snap: 1.2 and back, 0.15 s each way with 0.13 s after each.
    engine::Sequence pop();
    void setHints(bool on);
    void report(const char* message);
    engine::BoxCollider2D& box() const;

    engine::Ref<SoundController> _soundController;
    bool isBegin = false;

  private:
    void showLook(bool inHand);
};

// A pipe: dragged onto its heart wall it stays there and, 0.5 s later, wakes the next pipe (the last one
// wakes the manager). After the shock a tap takes it off, once.
class HER_WallPipe : public HER_Tool {
  public:
    engine::Ref<engine::TweenPosition> _tweenPos;
    engine::Ref<engine::GameObject> nextTool;
    engine::Ref<engine::GameObject> finishParticle;
    engine::Ref<HER_SubManager> _manager;
    engine::Ref<engine::GameObject> hintForRemovePipe;

    HER_WallPipe() { targetTag = "_HeartWall"; }
    void BeginDrag() override;
    void NextPipe();
    void MoveBack() override;
    engine::Sequence PopE();
    engine::Sequence MoveBackE();
    static void register_type();

  protected:
    bool is_target(const engine::Collider2D& other) const override;
    void on_target(engine::Collider2D& wall) override;

  private:
    bool isConnected = false;
    bool isDone = false;
};

// The laser: it flickers while inside fat; the fat pieces count themselves and report. After the third
// it flies home and reports.
class HER_Laser : public HER_Tool {
  public:
    engine::Ref<engine::Image> imgLaserOn;

    void NextPipe();
    void FatRemoved();
    engine::Sequence LaserAnimE();
    engine::Sequence MoveBackE();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    static void register_type();

  private:
    void stopFlicker();

    bool isEnter = false;
    int removeFatCount = 0;
    engine::SequenceHandle flicker;
};

// The gel tube and the spray tool: snapped on a spot they press their pictures (the spray puffs three
// times), go home and can be taken again until their spots are done.
class HER_PressTool : public HER_Tool {
  public:
    engine::Ref<engine::GameObject> simpleMoveable;
    engine::Ref<engine::GameObject> pressedMoveable;

    void NextPipe();
    static void register_type();

  protected:
    void press(bool on);

    engine::Ref<engine::GameObject> otherGO;
    int count = 0;
};

class HER_GelTube : public HER_PressTool {
  public:
    HER_GelTube() { targetTag = "_TubeDirt"; }
    void MoveBack() override;
    engine::Sequence PopE();
    engine::Sequence MoveBackE();
    static void register_type();

  protected:
    void on_target(engine::Collider2D& spot) override;
};

class HER_SprayTool : public HER_PressTool {
  public:
    engine::Ref<engine::GameObject> particle;

    HER_SprayTool() { targetTag = "_SprayDirt"; }
    void MoveBack() override;
    engine::Sequence PopE();
    engine::Sequence MoveBackE();
    static void register_type();

  protected:
    void on_target(engine::Collider2D& spot) override;
};

// A shock paddle: set on its own point it reports; the manager sends it home once both have.
class HER_ElectricShock : public HER_Tool {
  public:
    std::string colliderName;
    engine::Vector3 collidedPos;

    void MoveBack() override;
    engine::Sequence PopE();
    static void register_type();

  protected:
    void play_pick_up_sound() override;
    bool is_target(const engine::Collider2D& other) const override { return other.name() == colliderName; }
    void on_target(engine::Collider2D& point) override;
};

}  // namespace heart
