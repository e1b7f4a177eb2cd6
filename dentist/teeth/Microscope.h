#pragma once

#include <string>

#include "dentist/teeth/TeethTools.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace dentist {

// Slot 9: on the tongue the microscope opens the tongue close-up; the close-up passes the turn.
class MicroscopeTool : public SlotTool {
  public:
    engine::Ref<engine::GameObject> otherGO;
    engine::Ref<engine::GameObject> panelTongueScreen;

    MicroscopeTool();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void on_target(engine::Collider2D& target) override;
};

// The tongue close-up: four germs to squash; after the fourth it pops, shrinks away and passes the turn,
// once.
class TongueScreenManager : public engine::Behaviour {
  public:
    int count = 0;
    engine::Ref<engine::GameObject> bgTongue;
    engine::Ref<engine::GameObject> tongueScreenPanel;

    void Start() override;
    void KilledBacteria();
    engine::Sequence TongueScreenEndE();

    static void register_type();

  private:
    bool ending_ = false;
};

// A germ on the tongue: a tap squashes it; it counts once, however often it is tapped while it squashes.
class TongueBacteria : public engine::Behaviour {
  public:
    engine::Ref<TongueScreenManager> _tongueScreenManager;
    std::string spriteOfPuchukBacteria = "Gameplay/ToungZoom/Puchuk";

    void Start() override;
    void ObjectPointerDown();
    engine::Sequence PuchukAnimE();

    static void register_type();

  private:
    bool squashed_ = false;
};

// A germ drawn by two looks in turn until it is tapped.
class BacteriaAnimation : public engine::Behaviour {
  public:
    std::string sprite1 = "Gameplay/ToungZoom/Bactaria4/4_1";
    std::string sprite2 = "Gameplay/ToungZoom/Bactaria4/4_2";
    bool canAnim = true;

    void Start() override { start_sequence("BacteriaAnimE"); }
    void ObjectPointerDown() { canAnim = false; }
    engine::Sequence BacteriaAnimE();

    static void register_type();
};

}  // namespace dentist
