#pragma once

#include <string>
#include <vector>

#include "dentist/teeth/TeethTools.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/DragTool.h"

namespace dentist {

class Capsule;
class GameplayMainManager;

// Slot 4: the drill, one of two looks drawn when it is made. Dragged onto a hole it drills it and opens that
// tooth's close-up, then goes home for good; the close-up's filling ends the slot.
class TeethHoleRemoveTool : public SlotTool {
  public:
    std::vector<std::string> moveableSprites;
    std::vector<std::string> stationarySprites;
    int random = 0;
    float offsetX = 0;
    float offsetY = 0;
    int processedTeethCount = 0;
    std::string otherName;
    engine::Ref<engine::GameObject> otherGO;
    engine::Ref<engine::GameObject> leftInnerViewTeeth;
    engine::Ref<engine::GameObject> rightInnerViewTeeth;
    engine::Ref<engine::GameObject> hintParent;
    engine::Ref<engine::GameObject> hint1;
    engine::Ref<engine::GameObject> hint2;

    TeethHoleRemoveTool();
    void Awake() override;
    void OneToolProcessed();
    void OneTeethProcess();
    engine::Sequence DrillAnimE();
    engine::Sequence MoveBackE();
    engine::Sequence OneTeethProcessE();

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void show_hint() override { set_active(hintParent, true); }
    void hide_hint() override { set_active(hintParent, false); }
    void on_let_go() override;
    void on_target(engine::Collider2D& hole) override;
};

// A medicine of the close-up, dragged onto the drop point, where it sinks and rocks; the drop then kills its
// germ and counts it on the capsule, the capsule (once two germs are dead) starts the filling. Released
// anywhere else it goes back.
class MedicineDrop : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> moveableParent;
    engine::Ref<engine::GameObject> stationaryParent;
    engine::Ref<engine::GameObject> hint;
    bool canMove = true;

    void Awake() override;
    void ObjectPointerDown() {}
    void ObjectBeginDrag() { BeginDrag(); }
    void ObjectDrag() { Drag(); }
    void ObjectEndDrag() {}
    void ObjectPointerUp() { EndDrag(); }
    void EnableTween() {}
    virtual engine::Sequence MedicineDropAnimE() = 0;

    static void register_type();

  protected:
    MedicineDrop();
    bool may_pick_up() const override { return canMove; }
    bool may_follow() const override { return canMove; }
    bool may_let_go() const override { return canMove; }
    void play_pick_up_sound() override;
    void show_hint() override;
    void hide_hint() override;
    void on_pick_up() override;
    void on_target(engine::Collider2D& point) override;
    virtual void play_drop_point_sound() = 0;
    // The first part of the drop: a wait, then the sinking with a rock to each side.
    engine::Sequence sink_and_rock();
};

class Medicine : public MedicineDrop {
  public:
    std::string spriteOfPuchuk = "Gameplay/Medicine/Burst";
    engine::Ref<engine::GameObject> bacteriaGO;
    engine::Ref<engine::GameObject> capsuleGO;

    engine::Sequence MedicineDropAnimE() override;

    static void register_type();

  protected:
    void play_drop_point_sound() override;
};

class Capsule : public MedicineDrop {
  public:
    int count = 0;
    engine::Ref<engine::GameObject> teethFillingAnimGO;

    void Start() override;
    engine::Sequence MedicineDropAnimE() override;

    static void register_type();

  protected:
    bool may_pick_up() const override { return canMove && count > 1; }
    bool may_follow() const override { return canMove && count > 1; }
    void play_drop_point_sound() override;
};

// The drop point: held at its place for its first seconds, whatever moves it.
class MedicineCollider : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence RepositionE();

    static void register_type();
};

// The filling of a drilled tooth: when the close-up first shows it, it fills, closes the close-up and ends
// the drill's slot.
class TeethFillingAnim : public engine::Behaviour {
  public:
    float fillAmountTeeth = 0;
    engine::Ref<engine::GameObject> popupParent;
    engine::Ref<engine::GameObject> transparent;
    engine::Ref<engine::GameObject> parentInnveViewTeeth;
    engine::Ref<engine::GameObject> trayParent;
    engine::Ref<engine::GameObject> teethHole;
    engine::Ref<engine::GameObject> teethHoleRemoveToolGO;

    void Start() override;
    engine::Sequence TeethFillingE();

    static void register_type();

  private:
    engine::Ref<GameplayMainManager> _gameplayMainManager;
};

}  // namespace dentist
