#pragma once

#include <string>

#include "dentist/DentistTool.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Text.h"

namespace dentist {

class GameplayCommonManager;
class SetExpression;

// A check-up tool: a bar tool whose gate is its number against the check-up manager's turn. Taken in hand it
// stops the patient's rocking; let go it starts it again. It calls the manager's NextTool once, at the end of
// its return.
class CheckupTool : public DentistBarTool {
  public:
    engine::Ref<GameplayCommonManager> _gameplayCommonManager;
    engine::Ref<SetExpression> _setExpression;

    void Start() override;

    static void register_type();

  protected:
    explicit CheckupTool(int number);

    bool gate_open() const override;
    void on_pick_up() override;
    void on_let_go() override;
    void on_target(engine::Collider2D& target) override;
    // What the tool does once it sits on its target.
    virtual void begin_step() = 0;
    // Where it sits, from the target's local position.
    virtual engine::Vector2 placeOffset() const { return {0, 0}; }
    void face(void (SetExpression::*expression)());
    void next_tool();
    void findFace();

    int number_;
};

class OxygenMaskTool : public CheckupTool {
  public:
    engine::Ref<engine::GameObject> oxygenParticle;
    engine::Ref<engine::GameObject> preHint1;
    engine::Ref<engine::GameObject> preHint2;

    OxygenMaskTool();
    void Start() override;
    engine::Sequence LateRefrenceAssignerE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    // It waits for the face.
    bool gate_open() const override;
    void on_pick_up() override;
    void on_let_go() override;
    void begin_step() override;
};

class TemperatureTool : public CheckupTool {
  public:
    engine::Ref<engine::GameObject> temperatureMachine;
    engine::Ref<engine::GameObject> temperatureValue;

    TemperatureTool();
    void Start() override;
    engine::Sequence LateRefrenceAssignerE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    engine::Vector2 placeOffset() const override { return {41, -72}; }
    void begin_step() override;
};

// The heart monitor: on the chest it flickers its two looks for 4 s with the heartbeat. (The heart hospital
// has a HeartTool of its own, hence the namespace.)
class HeartTool : public CheckupTool {
  public:
    engine::Ref<engine::GameObject> heartMachine;
    std::string beatingSprite = "Common/heart-machine-1";

    HeartTool();
    void Start() override;
    engine::Sequence LateRefrenceAssignerE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void begin_step() override;
};

// The blood-pressure cuff: on the arm the child pumps its bulb eleven times; each release turns the gauge's
// needle 10 degrees further.
class StethoTool : public CheckupTool {
  public:
    std::string squeezedSprite = "Common/bp-1";
    engine::Ref<engine::GameObject> stethoMachine;
    engine::Ref<engine::GameObject> niddleOfStethoMachine;
    engine::Ref<engine::GameObject> hint4_2;
    bool isCollided = false;
    int pressCount = 0;
    bool toolProcessed = false;
    int rotationValue = -180;

    StethoTool();
    void Start() override;
    void ObjectPointerDown() override;
    void ObjectPointerUp() override;
    engine::Sequence LateRefrenceAssignerE();
    engine::Sequence PopE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    engine::Vector2 placeOffset() const override { return {-121, 0}; }
    void begin_step() override;

  private:
    bool pumping() const { return !canMove && isCollided && !toolProcessed; }
};

// The thermometer's read-out: from 50 it counts up one degree every 0.1 s to a reading of 98 to 103, then
// the patient looks happy below 100 and in pain from 100.
class MachineOfThermometer : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Text> txtValueThermometer;
    int value = 50;
    int random = 0;

    void OnEnable() override;
    engine::Sequence TemperatureValueE();

    static void register_type();

  private:
    bool started_ = false;
};

// The monitor's pulse trace: two looks in turn.
class HeartbeatAnimation : public engine::Behaviour {
  public:
    void Start() override { start_sequence("HeartbeatAnimationE"); }
    engine::Sequence HeartbeatAnimationE();

    static void register_type();
};

}  // namespace dentist
