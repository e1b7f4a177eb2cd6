#pragma once

#include <string>

#include "dentist/teeth/TeethTools.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace dentist {

// Slot 5: four puffs of spray on the target, which then goes; the spray comes home and passes the turn.
class SprayTool : public SlotTool {
  public:
    std::string sprayingSprite = "Gameplay/ToolsMove/5-1";
    engine::Ref<engine::GameObject> sprayParticle;
    engine::Ref<engine::GameObject> otherGO;

    SprayTool();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void play_pick_up_sound() override;
    void on_target(engine::Collider2D& target) override;
};

// Slot 6: rubbed over the eight brown patches, each fading while the scraper rests on it; the eighth sends
// the scraper home and ends the slot, once.
class BrownDirtRemoverTool : public SlotTool {
  public:
    engine::Ref<engine::GameObject> hintParent;
    std::string scrapingSprite = "Gameplay/ToolsMove/6-1";
    int proccessedDirtCount = 0;
    bool isAnimate = false;
    engine::Ref<engine::GameObject> otherGO;

    BrownDirtRemoverTool();
    void ObjectPointerUp() override;
    void SetCorrectSprite();
    void MoveBack();
    engine::Sequence ToolAnimationE();
    engine::Sequence MoveBackE();

    static void register_type();

  protected:
    void show_hint() override { set_active(hintParent, true); }
    void hide_hint() override { set_active(hintParent, false); }
    void on_pick_up() override;
    void on_let_go() override;
    void on_target(engine::Collider2D& target) override;

  private:
    bool ending_ = false;
};

// A brown patch: it fades one step every 0.1 s while the scraper rests on it and counts once when it goes.
class BrownDirtCollider : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hint;
    int count = 0;
    float alphaOfImage = 1;
    bool isCollided = false;
    engine::Ref<engine::GameObject> brownDirtRemoverToolGO;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    engine::Sequence DirtRemoveE();

    static void register_type();

  private:
    bool running_ = false;
    bool counted_ = false;
};

}  // namespace dentist
