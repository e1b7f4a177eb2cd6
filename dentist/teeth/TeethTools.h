#pragma once

#include "dentist/DentistTool.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace dentist {

class GameplayMainManager;

// A teeth-scene bar tool: it finds the teeth manager when it starts. Released off its target it goes back to
// the tray in 0.2 s.
class TeethBarTool : public DentistBarTool {
  public:
    engine::Ref<GameplayMainManager> _gameplayMainManager;

    void Start() override;

    static void register_type();

  protected:
    TeethBarTool();
    GameplayMainManager* manager() const { return _gameplayMainManager.get(); }
    void setToolSelected(bool on) const;
};

// A slot tool: it acts only while the manager's turn is on its slot and passes the turn once when done.
class SlotTool : public TeethBarTool {
  public:
    int slot = -1;

    static void register_type();

  protected:
    explicit SlotTool(int number) { slot = number; }
    bool gate_open() const override;
    // The step is done: the done sound, the pulse off, the turn passes.
    void finish_slot();
};

// A free tool: it lies beside the slots and can be used any number of times while no tool holds the scene.
// While it waits its attention loop "Move" pulses it now and then.
class FreeTool : public TeethBarTool {
  public:
    void Start() override;
    virtual engine::Sequence Move() = 0;

    static void register_type();

  protected:
    FreeTool() = default;
    bool gate_open() const override;
    bool may_let_go() const override { return canMove; }
    void on_pick_up() override;
    void on_let_go() override;
};

}  // namespace dentist
