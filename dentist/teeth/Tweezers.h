#pragma once

#include <string>

#include "dentist/teeth/TeethTools.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenPosition.h"

namespace dentist {

// A side tray that slides into view with the first item and shows each item dropped into it: the leaf and
// wood trays show the item named "1", "2" or "3", the black-dirt tray its one dirt.
class DirtTray : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> leaf1;
    engine::Ref<engine::GameObject> leaf2;
    engine::Ref<engine::GameObject> leaf3;
    engine::Ref<engine::GameObject> dirt;
    engine::Ref<engine::TweenPosition> _tweenPosition;

    void Awake() override;
    void TweenEnable();
    void Leaf1();
    void Leaf2();
    void Leaf3();
    void Dirt();
    // The item of this name, if the tray has one for it.
    void show_item(const std::string& name);

    static void register_type();
};

class LeafDirtTray : public DirtTray {
  public:
    static void register_type();
};
class WoodDirtTray : public DirtTray {
  public:
    static void register_type();
};
class BlackDirtTray : public DirtTray {
  public:
    static void register_type();
};

// A tweezer takes items out of the mouth one by one and drops each on its side tray; while it holds one it
// hangs under the finger and a let-go does not send it home. The leaf and wood tweezers take three, then go
// home, send the side tray away and pass the turn; the black-dirt tool is its variant for one piece of dirt.
class Tweezer : public SlotTool {
  public:
    engine::Ref<engine::GameObject> hintParent;
    engine::Ref<engine::GameObject> hint1;
    engine::Ref<engine::GameObject> hint2;
    engine::Ref<engine::GameObject> hint3;
    // The side tray's object.
    engine::Ref<engine::GameObject> trayGO;
    std::string holdingSprite;
    std::string pieceTag;
    std::string trayTag;
    bool haveAlreadyLeaf = false;
    std::string leafName;
    int leafCount = 0;

    void Update() override;
    void ShowHandPicture() override;
    engine::Sequence LeafDropE();
    virtual engine::Sequence MoveBackE() = 0;

    static void register_type();

  protected:
    explicit Tweezer(int slot) : SlotTool(slot) {}

    bool may_let_go() const override { return canMove && !haveAlreadyLeaf && gate_open(); }
    void show_hint() override;
    void hide_hint() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The variant's sounds, logs and hints around a pick and a drop.
    virtual void on_pick(const std::string& name) = 0;
    virtual void on_drop() = 0;
    // After a drop: the tray shows the item and the tweezer is blocked for a moment.
    virtual void after_drop();
    DirtTray* tray() const;
    // Home as after a let-go.
    void home_again();
    // Sends the side tray out of view.
    void send_tray_away();
};

class TweezerLeafTool : public Tweezer {
  public:
    using DentistBarTool::ObjectBeginDrag;
    using DentistBarTool::ObjectDrag;
    TweezerLeafTool();
    void EnableTween();
    engine::Sequence MoveBackE() override;

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void on_pick(const std::string& name) override;
    void on_drop() override;
};

class TweezerWoodTool : public Tweezer {
  public:
    TweezerWoodTool();
    engine::Sequence MoveBackE() override;

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void on_pick(const std::string& name) override;
    void on_drop() override;
};

// Slot 2: the black dirt into its side tray; the tool goes home, the side tray leaves and the five-teeth tray
// comes. The slot ends when the teeth are seated, not here.
class PlasBlackDirtTool : public Tweezer {
  public:
    engine::Ref<engine::GameObject> teethTray;

    PlasBlackDirtTool();
    engine::Sequence MoveBackE() override;

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void show_hint() override { DentistBarTool::show_hint(); }
    void hide_hint() override { DentistBarTool::hide_hint(); }
    void on_pick(const std::string& name) override;
    void on_drop() override;
    void after_drop() override;
};

}  // namespace dentist
