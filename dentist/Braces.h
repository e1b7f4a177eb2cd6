#pragma once

#include <string>

#include "dentist/TeethTools.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"

// Slot 11: cream dabbed on the two crooked teeth, one point at a time; after the second the turn passes.
class BracesCreamTool : public SlotTool {
  public:
    engine::Ref<engine::GameObject> hintParent1;
    engine::Ref<engine::GameObject> hintParent2;
    int count = 0;
    std::string squeezingSprite = "Gameplay/ToolsMove/11-1";

    BracesCreamTool();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void show_hint() override;
    void hide_hint() override;
    void on_target(engine::Collider2D& target) override;
};

// Slot 12: braces set on the two crooked teeth; after the second the turn passes and the level ends.
class BracesTool : public SlotTool {
  public:
    engine::Ref<engine::GameObject> hintParent1;
    engine::Ref<engine::GameObject> hintParent2;
    int count = 0;

    BracesTool();
    engine::Sequence MoveBackE();
    void GamePlayEnd();

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void show_hint() override;
    void hide_hint() override;
    void on_target(engine::Collider2D& target) override;
};

// A cream point: the first touch of the cream tool lays its blob.
class BracesCreamCollider : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> creamImageGO;
    engine::Ref<engine::GameObject> hint;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence CreamAnimE();

    static void register_type();
};

// A braces point: the first touch of the braces sets them, starts the timer, fades the cream and straightens
// the crooked tooth.
class BracesCollider : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> bracesCreamGO;
    engine::Ref<engine::GameObject> bracesImageGO;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> teethToCorrect;
    engine::Vector3 correctPos;
    engine::Ref<engine::GameObject> timer;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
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
