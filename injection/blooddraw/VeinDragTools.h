#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "injection/blooddraw/ClassicTool.h"

namespace Injection_Module {

class SwitchNextScene;
class SyrengeTool;
class TapOnHandScript;

// The tourniquet belt of the arm variant: placed on the arm, stretched by a gesture (the hand is tapped
// next), released once the bottle is in the bag (the syringe may come out next).
class BeltFixTool : public ClassicTool {
  public:
    engine::Ref<engine::GameObject> hint2;
    engine::Ref<engine::TweenPosition> belt2;
    engine::Ref<engine::GameObject> beltMoveBackHint;
    engine::Ref<engine::GameObject> syrengeMoveOuthint;
    engine::Ref<TapOnHandScript> _tapOnHand;
    engine::Ref<SyrengeTool> _syrengeTool;
    bool beltStretchEnable = false;
    bool beltMoveForward = false;
    bool beltMoveReverse = false;

    BeltFixTool();
    void beltStretchFunction();
    void beltMoveBackEnable();
    engine::Sequence beltFixDone();

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
};

// The cotton family: each new contact with its spot rubs +0.03 on the spot's colour and bar; the 34th ends
// the step. The alcohol swab hands over to the syringe; the cotton on the puncture ends the vein scene (or,
// in the medicine scene, hands over too).
class RubTool : public ClassicTool {
  public:
    engine::Ref<engine::Image> medicine;
    int gamplayNum = 2;
    engine::Ref<SwitchNextScene> _switchNextScene;

    void Start() override;
    engine::Sequence RubMoveBack();
    engine::Sequence nextScene();

    float rubbed() const { return CottonAlpha; }

    static void register_type();

  protected:
    RubTool();
    // The swab's colour fades over 2 s, the cotton's over 1 s.
    float fadeTime = 2;
    // Whether the step ends the scene rather than handing over.
    virtual bool ends_scene() const { return false; }
    virtual void hide_spot_hint(engine::Collider2D& spot) = 0;
    void on_target(engine::Collider2D& target) override;
    void on_hit(engine::Collider2D&) override {}

  private:
    void reportRub();
    float CottonAlpha = 0;
};

class CottonTool : public RubTool {
  public:
    CottonTool();
    static void register_type();

  protected:
    void hide_spot_hint(engine::Collider2D& spot) override;
};

class CottonRubTool : public RubTool {
  public:
    CottonRubTool();
    static void register_type();

  protected:
    bool ends_scene() const override { return gamplayNum != 4; }
    void hide_spot_hint(engine::Collider2D& spot) override;
};

// The blood-draw syringe: pushed into the vein, later pulled out by a tap.
class SyrengeTool : public ClassicTool {
  public:
    engine::Ref<engine::Collider2D> syrengeBoxColl;
    engine::Ref<engine::GameObject> particles;
    bool syrengeMoveOutBool = false;
    engine::Ref<engine::GameObject> syrengeMoveOutHint;
    engine::Ref<TapOnHandScript> _tapOnHand;
    bool wristGamePlay = false;

    SyrengeTool();
    void canMoveEnable() override;
    void syrengePointerDown();
    engine::Sequence syrengeToolAnim();
    engine::Sequence moveOutDone();

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
};

// The blood bottle: attached to the syringe it fills, then it is carried into the bag, which slides away.
class bloodBottleTool : public ClassicTool {
  public:
    engine::Ref<engine::GameObject> nextHint;
    bool bottleCollideWithSyrenge = false;
    engine::Ref<engine::Image> bloodfillingImg;
    engine::Ref<engine::Image> movingSyrenge;
    engine::Sprite syrengeWithBlood;
    engine::Sprite syrengeWithoutBlood;
    engine::Ref<engine::GameObject> movingBloodParticles;
    engine::Ref<engine::TweenPosition> ToolLayer;
    engine::Ref<engine::GameObject> medicineBag;
    engine::Ref<engine::GameObject> beltMoveBackHint;
    engine::Ref<engine::GameObject> syrengeMoveOuthint;
    engine::Ref<SyrengeTool> _syrengeTool;
    engine::Ref<BeltFixTool> _beltFixTool;
    bool wristGamePlay = false;

    bloodBottleTool();
    void EndDrag() override;
    engine::Sequence BloodBottleAnimation();
    engine::Sequence bottleMoveToBag(engine::GameObject* bag);
    engine::Sequence raycastBack();

    static void register_type();

  protected:
    bool is_target(const engine::Collider2D& other) const override;
    void on_hit(engine::Collider2D& target) override;
    void on_pick_up() override;

  private:
    engine::Vector3 onSyringe() const;
};

}  // namespace Injection_Module
