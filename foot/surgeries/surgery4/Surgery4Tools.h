#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foot/frame/LastPopup.h"
#include "foot/surgeries/InHandTool.h"

namespace FootSurgery_Module {

// The scissor is set on the bandage; its placed picture then cuts it (G4DragScissorOnBandage). Every flip of
// its look plays a happy voice.
class G4ScissorScript : public InHandTool {
  public:
    engine::Ref<engine::Image> hintToDragScissor;
    engine::Ref<engine::Image> fadeImage;

    G4ScissorScript();
    void Start() override;

    static void register_type();

  protected:
    void showLook(bool in) override;
    void on_target(engine::Collider2D& bandage) override;
};

// The scissor on the bandage: each drag event snips it a step further open; the open bandage hands over to
// the clipper.
class G4DragScissorOnBandage : public FillDrag {
  public:
    engine::Ref<engine::GameObject> scissor1;
    engine::Ref<engine::GameObject> scissor2;
    engine::Ref<engine::GameObject> scissorParent;
    engine::Ref<G4ScissorScript> scissorScript;

    G4DragScissorOnBandage();
    void EndDrag() override;
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_pick_up() override { blades(true); }
    void on_step() override;
    void on_filled() override;

  private:
    void blades(bool snipping);
};

// The clipper carries the two torn bandage pieces, one at a time, to the dish.
class G4ClipperScript : public InHandTool {
  public:
    engine::Ref<engine::GameObject> plate;
    std::vector<engine::Sprite> tornBandages;
    bool isPicked = false;
    int bandageNo = 0;

    G4ClipperScript();

    static void register_type();

  protected:
    void show_hint() override;
    void showLook(bool in) override;
    void on_target(engine::Collider2D& piece) override;
};

// The dish takes the pieces from the clipper; the second brings the finger's dish.
class G4PlateScript : public Dish {
  public:
    engine::Ref<G4ClipperScript> clipperScript;
    engine::Sprite normalClipper;
    std::vector<engine::Ref<engine::GameObject>> banadagesOnPlate;
    // Pieces still to come.
    int count = 2;
    engine::Ref<GameManager> gameManager;
    engine::Ref<ToolControllerScript> toolController;
    engine::Ref<engine::GameObject> fingerDish;
    engine::Ref<engine::GameObject> clipperParent;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence FinishTool();

    static void register_type();
};

// The finger, lying turned in its dish, goes back onto the thumb.
class G4FingerScript : public FootTool {
  public:
    engine::Sprite footCutFinger;
    engine::Ref<engine::Image> foot;
    engine::Ref<engine::GameObject> fingerDish;

    G4FingerScript();
    void Drag() override;
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_let_go() override { transform().set_local_euler_angles({0, 0, 90}); }
    void on_target(engine::Collider2D& thumb) override;
};

// The magnifying glass on the cut opens the zoom panel of the five torn veins.
class G4MagnifyingGlassScript : public InHandTool {
  public:
    engine::Ref<engine::GameObject> zoomPanel;
    engine::Ref<engine::GameObject> zoomPanelBG;

    G4MagnifyingGlassScript();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& cut) override;
};

// The muscle clipper lifts a vein's lower end and carries it to its upper place, where the joint takes it.
class G4MuscleClipperScript : public InHandTool {
  public:
    int veinNo = 0;
    engine::Ref<engine::Collider2D> tempCollider;
    bool isCollidedWith = false;
    // The upper places of veins 1 to 5 at 1 to 5.
    std::vector<engine::Ref<engine::Collider2D>> upperVeinsColliders;
    engine::Ref<engine::ParticleSystem> veinParticle;
    std::vector<engine::Ref<engine::Image>> hintsTop;

    G4MuscleClipperScript();
    void EndDrag() override;
    void ResetBools() { isCollidedWith = false; }
    // The joint took the end: locked, back in the tray look, taken from the finger, home.
    void joined();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& end) override;
};

// An upper vein cell: the clipper bringing this vein's end joins it, and the laser's turn comes.
class G4VeinjointScript : public engine::Behaviour {
  public:
    engine::Ref<G4MuscleClipperScript> muscleClipperScript;
    std::vector<engine::Ref<engine::GameObject>> veins;
    engine::Ref<engine::GameObject> parentClipper;
    engine::Ref<engine::GameObject> laser;
    engine::Ref<ToolControllerScript> toolController;
    engine::Ref<engine::ParticleSystem> veinParticle;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence ToolBackPause();

    static void register_type();
};

// The laser seals a joined vein while it shines on it; exposure adds up over touches. After the fifth vein
// the zoom closes and the spray comes.
class G4LaserScript : public InHandTool {
  public:
    bool isEnter = false;
    engine::Ref<engine::GameObject> muscleClipper;
    engine::Ref<engine::GameObject> spray;
    engine::Ref<engine::GameObject> zoomPanel;
    engine::Ref<engine::GameObject> zoomPanelBG;
    std::vector<engine::Sprite> lasers;
    // The exposure still needed on this vein.
    float time = 1.5f;
    // Veins to seal before the last one.
    int count = 4;
    engine::Ref<engine::Collider2D> tempCollider;
    engine::Ref<engine::Image> foot;
    engine::Sprite footSimple;

    G4LaserScript();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    engine::Sequence LaserAnimation(engine::Ref<engine::Collider2D> coll);
    engine::Sequence Timer(engine::Ref<engine::Collider2D> coll);
    engine::Sequence FinishTool();
    void FootSpriteChange();

    static void register_type();

  protected:
    void show_hint() override;
    void hide_hint() override;
    void on_let_go() override;

  private:
    void setBeam(size_t index);
    // The last vein's finish has begun: a tick still under way must not run it again.
    bool finished = false;
};

// The spray can: two sprays on the foot, then the surgery ends.
class G4SprayScript : public InHandTool {
  public:
    engine::Ref<engine::ParticleSystem> sprayParticle;
    engine::Ref<LastPopup> levelCompletePopUp;

    G4SprayScript();
    engine::Sequence SprayAnimation();
    engine::Sequence NozzleAnimation();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& foot) override;
};

void register_surgery4();

}  // namespace FootSurgery_Module
