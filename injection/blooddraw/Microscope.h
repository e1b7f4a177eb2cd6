#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "injection/blooddraw/ClassicTool.h"

namespace Injection_Module {

class GamePlay3Manager;
class LaserTool;

// The sample glass: carried onto the microscope's stage, it opens the microscope view a second later.
class bloodSampleGlassTool : public ClassicTool {
  public:
    engine::Ref<engine::GameObject> particles;
    engine::Ref<engine::GameObject> BloodParticlesPanel;

    bloodSampleGlassTool();
    engine::Sequence glassToolDone(engine::GameObject* stage);

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
};

// An on-screen stick: its knob follows a drag within `radius` of the centre and springs back when let go;
// the axes are the knob's offset over the radius, each in -1..1.
class Joystick : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> knob;
    float radius = 80;

    void OnPointerDown();
    void OnDrag();
    void OnPointerUp();

    float Horizontal() const { return axes.x; }
    float Vertical() const { return axes.y; }

    static void register_type();

  private:
    void follow();
    engine::Vector2 axes;
};

// The lens steering: one step a frame along each held axis, within the bounds of the sample.
struct LensBounds {
    float left = -230, right = 230, bottom = -393, top = 323;
    float step = 0.1f;
    // Steps the lens by the stick; true when it moved.
    bool steer(engine::Transform& lens, float horizontal, float vertical) const;
};

class joyStickController : public engine::Behaviour {
  public:
    engine::Ref<Joystick> Controller;
    engine::Ref<engine::GameObject> maskImage;
    bool isJoyStickEnable = true;

    void Update() override;

    static void register_type();
};

// The silent twin: the same steering, always on.
class ControllerScript : public engine::Behaviour {
  public:
    engine::Ref<Joystick> Controller;
    engine::Ref<engine::GameObject> maskImage;

    void Update() override;

    static void register_type();
};

// The cells of the view drifting to and fro on their fixed paths.
class CellsMove : public engine::Behaviour {
  public:
    void Start() override;

    static void register_type();
};

// The lens: on the germ of the current stage it locks on, the stick stops and the stage's tool slides in.
class maskCollideWithGerms : public engine::Behaviour {
  public:
    engine::Ref<joyStickController> _joystick;
    engine::Ref<engine::GameObject> maskImg;
    int toolCount = 0;
    std::vector<engine::Ref<engine::GameObject>> toolEnable;
    engine::Ref<engine::Collider2D> _boxColl;
    engine::Ref<LaserTool> _laserTool;
    engine::Ref<engine::GameObject> laserParent;
    engine::Ref<engine::GameObject> DropperGerm;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void laserGermParentEnable();
    void DropperGermEnable();
    void joystickEnable();

    // The stage row of a germ: where the lens locks and where the tool slides; null when the germ is not
    // this stage's.
    struct Lock {
        int stage;
        const char* germ;
        float lensX, lensY;
        float toolX;
        int bacterium;  // the laser's bacterium, 0 for none
    };
    static const Lock* lock(int stage, const std::string& germ);

    static void register_type();
};

// The three stage tools share the drag without hints; each ends its treatment by going back to its place
// and sliding off screen.
class GermTool : public ClassicTool {
  public:
    engine::Ref<maskCollideWithGerms> _maskCollideWithGerms;

    engine::Sequence MoveBack();

    static void register_type();

  protected:
    GermTool();
    void slideOut();
    virtual engine::Sequence ending() = 0;
};

class AnticepticTool : public GermTool {
  public:
    engine::Ref<engine::Image> droppingImg;
    engine::Ref<engine::GameObject> droppedImg;

    AnticepticTool();
    engine::Sequence ToolAnim(engine::GameObject* germ);

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
    engine::Sequence ending() override;
};

class LaserTool : public GermTool {
  public:
    int bacteriaCount = 0;
    engine::Ref<engine::GameObject> laserLight;
    int currentBacteria = 0;

    LaserTool();
    engine::Sequence ToolAttach(engine::GameObject* bacterium);
    engine::Sequence laserAnim();

    static void register_type();

  protected:
    bool is_target(const engine::Collider2D& other) const override;
    void on_hit(engine::Collider2D& target) override;
    engine::Sequence ending() override;

  private:
    bool laserAnimBool = false;
};

class DropperTool : public GermTool {
  public:
    engine::Ref<engine::GameObject> drop;
    engine::Ref<engine::GameObject> droppedImg;
    engine::Ref<engine::GameObject> germ;
    engine::Ref<engine::Image> dropperImg;
    std::vector<engine::Sprite> dropperSprite;
    bool dropperDown = false;
    engine::Ref<engine::GameObject> BloodParticleTesting;
    engine::Ref<GamePlay3Manager> _gameManager3;

    DropperTool();
    void dropperPointerDown();
    engine::Sequence dropperAttach();
    engine::Sequence dropperAnim();

    static void register_type();

  protected:
    void on_hit(engine::Collider2D& target) override;
    engine::Sequence ending() override;
};

}  // namespace Injection_Module
