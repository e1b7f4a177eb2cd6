#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foot/FootSurgeryPlayITween.h"
#include "foot/frame/FootTool.h"

namespace FootSurgery_Module {

class G2TweezerGreenLayerScript;

// The gum tweezer: picks the gum off the sole; the child carries it, gum and all, to the plate.
class G2TweezerScript : public CarryTool {
  public:
    engine::Ref<engine::GameObject> plate;
    engine::Ref<engine::GameObject> particleObject;
    engine::Sprite gumInTweezer;
    engine::Ref<PlayITween> cameraShake;

    G2TweezerScript();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& gum) override;
};

// The plate takes the gum, then the six green-layer pieces, and hands each tweezer on.
class G2PlateScript : public Dish {
  public:
    engine::Ref<engine::GameObject> tweezerInHand;
    engine::Ref<engine::GameObject> injection;
    engine::Ref<engine::GameObject> plate;
    engine::Ref<engine::GameObject> blackHeadRemover;
    engine::Ref<engine::GameObject> tweezerForLayer;
    engine::Ref<engine::Image> tweezer;
    engine::Ref<GameManager> gameManager;
    engine::Ref<ToolControllerScript> toolController;
    std::vector<engine::Vector3> layersPositions;
    engine::Ref<G2TweezerGreenLayerScript> tweezerGreenLayerScript;
    // Pieces still to come.
    int count = 6;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence FinishTool(bool layers);
    engine::Sequence BoolEnable();

    static void register_type();

  private:
    void playPlate(bool in);
    bool isTouched = false;
    bool gumTaken = false;
};

// The syringe drains two infections, two taps each, and is refilled between them.
class G2InjcetionScript : public TapTool {
  public:
    using TapTool::OnClick;
    engine::Ref<engine::Image> injection;
    std::vector<engine::Sprite> injectionSprite;
    engine::Ref<engine::GameObject> tray;

    G2InjcetionScript();
    engine::Sequence BoolEnable();
    engine::Sequence InjectionRefillAnimation();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_pick_up() override { transform().set_local_euler_angles({0, 0, 0}); }
    void on_let_go() override { transform().set_local_euler_angles({0, 0, 70}); }
    void on_target(engine::Collider2D& infection) override;
    void on_tap() override;

  private:
    // Taps still needed on this infection, infections to come after it.
    int count = 2;
    int infectionCount = 1;
    engine::Ref<engine::GameObject> infection;
    bool attached = false;
};

// The cotton bud wipes four plaques, one rub per new touch.
class G2CottonScript : public RubTool {
  public:
    G2CottonScript();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_clean(engine::Collider2D& plaque) override;
    void on_all_clean() override;
};

// The UV lamp shows the crack in the green layer while it shines on it; then the layer falls in pieces.
class G2UVScript : public HoldTool {
  public:
    engine::Ref<engine::Image> greenLayer;
    engine::Ref<engine::Image> crack;
    engine::Ref<engine::Image> UvRays;
    engine::Ref<engine::GameObject> layersGO;

    G2UVScript();
    engine::Sequence UvRaysActive();
    engine::Sequence FinishTool();
    engine::Sequence LayersEnable();

    static void register_type();

  protected:
    engine::Image* worked() const override { return crack.get(); }
    void on_let_go() override;
    void on_touch(engine::Collider2D& layer) override;
    void on_leave() override;
    void on_done() override;

  private:
    bool finishing = false;
};

// The green-layer tweezer carries one piece at a time to the plate.
class G2TweezerGreenLayerScript : public CarryTool {
  public:
    engine::Ref<engine::GameObject> tray;

    G2TweezerGreenLayerScript();
    engine::Sequence ParticleMovement();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& piece) override;
};

// The blackhead remover squeezes four blackheads, one touch each.
class G2BlackHeadRemoverScript : public FootTool {
  public:
    G2BlackHeadRemoverScript();
    engine::Sequence ParticleMovement();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& blackhead) override;

  private:
    int count = 4;
};

// The file rubs four rash spots away.
class G2FilerScript : public RubTool {
  public:
    G2FilerScript();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_clean(engine::Collider2D& spot) override;
    void on_all_clean() override { start_sequence("FinishTool"); }
};

// The ointment tube treats the two cuts, with a short stroke on each.
class G2TubeScript : public AttachTool {
  public:
    using FootTool::CapAnimation;
    engine::Ref<engine::GameObject> tray;
    std::vector<engine::Vector3> tubePos;

    G2TubeScript();
    engine::Sequence TubeAnimation(engine::Ref<engine::GameObject> cut);
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_pick_up() override { toggleCap(); }
    void on_let_go() override { toggleCap(); }
    void on_target(engine::Collider2D& cut) override;
};

// The soap builds the lather up, one step per new touch.
class G2SoapScript : public FootTool {
  public:
    engine::Ref<engine::Image> soapBubble;
    engine::Ref<engine::GameObject> soapBubbleParticle;

    G2SoapScript();
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Update() override;
    engine::Sequence FinishTool(engine::Ref<engine::GameObject> target);

    static void register_type();

  protected:
    void on_let_go() override;
    void on_target(engine::Collider2D& bubble) override;

  private:
    bool isSoap = false;
    bool finishing = false;
};

// The shower rinses the lather off while it plays on it; then water drops appear on the foot.
class G2ShowerScript : public HoldTool {
  public:
    engine::Ref<engine::GameObject> soapObject;
    engine::Ref<engine::GameObject> drops;
    engine::Ref<engine::ParticleSystem> showerParticles;
    engine::Ref<engine::Image> soapBubble;

    G2ShowerScript();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    engine::Image* worked() const override { return soapBubble.get(); }
    void on_let_go() override { touching = false; }
    void on_touch(engine::Collider2D& lather) override;
    void on_leave() override;
    void on_done() override;

  private:
    bool finishing = false;
};

// The tissue dries five drops.
class G2TissueScript : public RubTool {
  public:
    G2TissueScript();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_clean(engine::Collider2D& drop) override;
    void on_all_clean() override;
};

}  // namespace FootSurgery_Module
