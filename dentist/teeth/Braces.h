#pragma once

#include <string>

#include "dentist/teeth/TeethTools.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

namespace dentist {

// The two braces slots are one design: a slot tool used on two points, one after the other. Between the
// points it rests in the tray without its pulse, usable again; after the second the slot ends.
class BracesStepTool : public SlotTool {
  public:
    engine::Ref<engine::GameObject> hintParent1;
    engine::Ref<engine::GameObject> hintParent2;
    int count = 0;

    // The work on a point, the way back to the tray and, after the second point, the slot's end.
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    explicit BracesStepTool(int slot) : SlotTool(slot) {}

    void play_pick_up_sound() override;
    void show_hint() override;
    void hide_hint() override;
    void on_target(engine::Collider2D& target) override;

    // The variant's own arrival on a point, once it is under the working parent.
    virtual void arrive(engine::Collider2D& target) = 0;
    // The variant's own work on the point and its way back to the tray.
    virtual engine::Sequence work_and_return() = 0;
    // After the slot has ended.
    virtual void after_last_point() {}
};

// Slot 11: cream dabbed on the two crooked teeth.
class BracesCreamTool : public BracesStepTool {
  public:
    std::string squeezingSprite = "Gameplay/ToolsMove/11-1";

    BracesCreamTool();

    static void register_type();

  protected:
    void arrive(engine::Collider2D& target) override;
    engine::Sequence work_and_return() override;
};

// Slot 12: braces set on the two crooked teeth; after the second the level ends.
class BracesTool : public BracesStepTool {
  public:
    BracesTool();
    void GamePlayEnd();

    static void register_type();

  protected:
    void arrive(engine::Collider2D& target) override;
    engine::Sequence work_and_return() override;
    void after_last_point() override { GamePlayEnd(); }
};

// A point on a crooked tooth: the first touch of its own tool (by object name) hides the hint, switches the
// point off and starts the point's animation.
class BracesPoint : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hint;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();

  protected:
    BracesPoint(const char* tool, const char* log, const char* animation)
        : tool_(tool), log_(log), animation_(animation) {}

  private:
    const char* tool_;
    const char* log_;
    const char* animation_;
};

// A cream point: lays its blob.
class BracesCreamCollider : public BracesPoint {
  public:
    engine::Ref<engine::GameObject> creamImageGO;

    BracesCreamCollider() : BracesPoint("BracesCreamTool", "Collided with braces cream tool", "CreamAnimE") {}
    engine::Sequence CreamAnimE();

    static void register_type();
};

// A braces point: sets the braces, starts the timer, fades the cream and straightens the crooked tooth.
class BracesCollider : public BracesPoint {
  public:
    engine::Ref<engine::GameObject> bracesCreamGO;
    engine::Ref<engine::GameObject> bracesImageGO;
    engine::Ref<engine::GameObject> teethToCorrect;
    engine::Vector3 correctPos;
    engine::Ref<engine::GameObject> timer;

    BracesCollider() : BracesPoint("BracesTool", "Collided with braces  tool", "BracesAnimE") {}
    engine::Sequence BracesAnimE();

    static void register_type();
};

// The ring that fills once the braces are on, then slides away with its parent.
class BracesTimer : public engine::Behaviour {
  public:
    float fill = 0;
    engine::Ref<engine::GameObject> parent;

    void Start() override { start_sequence("TimerE"); }
    engine::Sequence TimerE();

    static void register_type();
};

}  // namespace dentist
