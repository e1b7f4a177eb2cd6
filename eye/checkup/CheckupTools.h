#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/DragTool.h"

namespace eye {

class SoundController_Eye;

class GamePlayCommonManager;
class TempratureValue;
class BpResultMachine;

// What sets one check-up tool apart from the others.
struct CheckupToolLook {
    const char* traySprite;
    const char* draggedSprite;
    engine::Vector2 traySize;
    engine::Vector2 draggedSize;
    engine::Vector2 draggedPivot;
    const char* targetTag;
};

// A check-up tool: dragged from the tray onto the patient figure it is bound to, it snaps into its place on
// the patient, does its work there and goes back to the tray by itself, for good. Let go elsewhere, it
// glides back in 1 s and can be dragged again.
//
// The scene binds its pointer events: begin-drag, drag and pointer-up (a let-go is a pointer-up).
class CheckupTool : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> moveableParent;
    engine::Ref<engine::GameObject> stationaryParent;
    engine::Ref<engine::GameObject> hintGO;
    // False for good once the tool has reached its target.
    bool canMove = true;
    engine::Vector2 moveRectSize;
    engine::Vector2 stationaryRectSize;
    int character = 0;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<GamePlayCommonManager> _gamePlayCommonManager;

    void Start() override;

    virtual void ObjectPointerDown() {}
    virtual void ObjectBeginDrag();
    virtual void ObjectDrag();
    virtual void ObjectPointerUp();
    void ObjectEndDrag() {}
    virtual void MoveBack() = 0;

    void ShowHandPicture() override;
    void ShowTrayPicture() override;

    // Placed on its target and not yet back: a further contact is not a second placing.
    bool placed() const { return placed_; }

    static void register_type();

  protected:
    explicit CheckupTool(const CheckupToolLook& look);

    bool may_pick_up() const override { return canMove; }
    bool may_follow() const override { return canMove; }
    bool may_let_go() const override { return canMove; }
    void on_pick_up() override;
    void show_hint() override;
    void hide_hint() override;
    void on_target(engine::Collider2D& target) override;
    // The tool's own step once it is placed.
    virtual void placeOnPatient() = 0;

    // Back under the tray with the tray picture, gliding home in 1 s; the collider off.
    void returnToTray();
    void setHint(bool on);
    void setCollider(bool on);
    void setPivot(engine::Vector2 pivot);
    engine::RectTransform* rect() const;
    // Its local place inside the patient figure for each patient; other patients leave it where it is.
    void placeAt(const engine::Vector3 (&byPatient)[4], bool tween);

    engine::Ref<engine::Image> image;
    engine::Sprite traySprite;
    engine::Sprite draggedSprite;

  private:
    const CheckupToolLook& look_;
    bool placed_ = false;
};

class ThermometerTool : public CheckupTool {
  public:
    engine::Ref<engine::GameObject> thermometerText;
    engine::Ref<engine::GameObject> temperatureTxtGO;
    engine::Ref<TempratureValue> _temperatureValue;

    ThermometerTool();
    void Start() override;
    void MoveBack() override;

    static void register_type();

  protected:
    void on_pick_up() override;
    void on_let_go() override;
    void placeOnPatient() override;
};

class HeartbeatTool : public CheckupTool {
  public:
    engine::Ref<engine::GameObject> heartbeatMachine;

    HeartbeatTool();
    void MoveBack() override;

    static void register_type();

  protected:
    void placeOnPatient() override;
};

// The cuff: on the arm it waits for three pumps (presses or drags on it) and shows the pressure 3 s after
// the release that completes them.
class BpTool : public CheckupTool {
  public:
    engine::Ref<engine::GameObject> bpMachine;
    engine::Ref<BpResultMachine> _bpResultMachine;
    engine::Ref<engine::GameObject> ch1_needle;
    engine::Ref<engine::GameObject> ch2_needle;
    engine::Ref<engine::GameObject> niddleGO;
    bool canPressed = false;
    int pressedCount = 0;

    BpTool();
    void Start() override;
    void ObjectPointerDown() override;
    void ObjectBeginDrag() override;
    void ObjectPointerUp() override;
    void MoveBack() override;
    // Placed on the arm, it waits for its pumps.
    bool acts_now(std::string_view method, const engine::GameObject* argument) const override {
        return canPressed || CheckupTool::acts_now(method, argument);
    }

    static void register_type();

  protected:
    void placeOnPatient() override;

  private:
    void pump(const float (&angles)[3], bool sounds);
};

}  // namespace eye
