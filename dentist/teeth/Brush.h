#pragma once

#include <string>

#include "dentist/teeth/TeethTools.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace dentist {

// Slot 3: the first tap opens the toothpaste panel and, 4 s later, gives the brush its paste; then it is
// rubbed over the four yellow teeth, and after the fourth it goes home and passes the turn.
class TeethBrushTool : public SlotTool {
  public:
    engine::Ref<engine::GameObject> toothPastePanel;
    std::string brushingSprite = "Gameplay/ToolsMove/3-1";
    bool isFirst = true;
    bool isCollidedWithTeeth = false;
    int processedTeethCount = 0;

    TeethBrushTool();
    void ObjectPointerDown() override;
    void SetToothpaste();
    void OneTeethProcess();
    engine::Sequence OneTeethProcessE();
    engine::Sequence ParticleDisableE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    bool gate_open() const override { return !isFirst && SlotTool::gate_open(); }
    void on_target(engine::Collider2D& tooth) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

// A yellow layer on a tooth: every touch of the brush fades it a little; the 21st clears it and counts the
// tooth on the brush, once.
class TeethYellowness : public engine::Behaviour {
  public:
    int collisionCount = 0;
    float imgAlpha = 1;
    bool isFinished = false;
    engine::Ref<engine::GameObject> finishParticle;
    engine::Ref<engine::GameObject> bubbleParticle;
    engine::Ref<engine::GameObject> teethBrushToolGO;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    engine::Sequence TeethCleanE();
    engine::Sequence DisableBubbleE();

    static void register_type();
};

}  // namespace dentist
