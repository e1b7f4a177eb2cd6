#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foot/frame/FootTool.h"
#include "foot/frame/LastPopup.h"

namespace FootSurgery_Module {

// The potion bottle: a touch opens the potion panel, once, with one of the two recipes drawn.
class G2PotionBottle : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> blackBg;
    engine::Ref<engine::GameObject> potionPanel;
    engine::Ref<engine::GameObject> bar1;
    engine::Ref<engine::GameObject> bar2;
    std::vector<engine::Ref<engine::GameObject>> potion1ingredients;
    std::vector<engine::Ref<engine::GameObject>> potion2ingredients;
    // The recipe drawn, 0 or 1.
    int rand = 0;
    engine::Vector3 FinalPos{0, 58, 0};

    void BeginDrag();
    void PanelAnimation();
    engine::Sequence PanelActive();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool panelOpened() const { return isClicked; }

    static void register_type();

  private:
    bool isClicked = false;
    engine::Ref<engine::GameObject> imageToMove;
    engine::Vector3 ItemPos;
};

// The mixing target of the potion panel: each ingredient of the recipe in its turn, then the dropper.
class G2PotionMakingScript : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> roseParticle;
    engine::Ref<engine::ParticleSystem> corianderParticle;
    engine::Ref<engine::ParticleSystem> onionParticle;
    engine::Ref<engine::ParticleSystem> lemonParticle;
    engine::Ref<engine::ParticleSystem> mintParticle;
    engine::Ref<engine::GameObject> lavanderOnPotionBottle;
    engine::Ref<engine::GameObject> lavanderDrop;
    engine::Ref<engine::GameObject> potionPanel;
    engine::Ref<engine::GameObject> dropper;
    engine::Ref<engine::GameObject> bottle;
    engine::Ref<engine::Collider2D> lavander;
    engine::Ref<engine::Collider2D> mint;
    engine::Ref<engine::Collider2D> lime;
    engine::Ref<engine::Collider2D> rose;
    engine::Ref<engine::Image> potionImage;
    engine::Ref<engine::Image> potionBottle;
    engine::Ref<engine::Image> blackBg;
    std::vector<engine::Sprite> potions;
    std::vector<engine::Sprite> droppers;
    std::vector<engine::Sprite> drops;
    std::vector<engine::Ref<engine::Image>> ticks;
    engine::Sprite bottleWithoutCap;
    engine::Ref<G2PotionBottle> g2PotionBottle;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence PotionImageChange(int num, engine::Ref<engine::Collider2D> coll);
    engine::Sequence LavanderDropAnimation(engine::Ref<engine::Collider2D> coll);
    int ingredientsLeft() const { return count; }

    static void register_type();

  private:
    int count = 3;
};

// The dropper: on the foot it rises and tilts, and each of three taps lets a drop of the potion fall;
// the third ends the second surgery.
class G2DropperScript : public TapTool {
  public:
    engine::Ref<engine::GameObject> drop;
    engine::Ref<LastPopup> levelCompletePopup;

    G2DropperScript();
    engine::Sequence DropperAnimation();
    engine::Sequence BoolEnable();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& foot) override;
    void on_tap() override { start_sequence("BoolEnable"); }

  private:
    int count = 3;
    engine::Ref<engine::Collider2D> foot;
};

}  // namespace FootSurgery_Module
