#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foot/FootSurgeryPlayITween.h"
#include "foot/frame/FootTool.h"

namespace FootSurgery_Module {

class TweezerScript;

// The syringe sticks in the pimple; two taps draw it out.
class InjectionScript : public TapTool {
  public:
    engine::Vector3 initialScale;
    engine::Ref<engine::Image> pimple;
    engine::Ref<engine::Image> tray;
    std::vector<engine::Sprite> injectionRefill;
    // Taps done.
    int i = 0;
    engine::Ref<engine::Collider2D> currentCollider;

    InjectionScript();
    engine::Sequence BoolEnable();
    engine::Sequence FinishTool();

    static void register_type();

  protected:
    void on_pick_up() override { transform().set_local_euler_angles({0, 0, 0}); }
    void on_let_go() override { transform().set_local_euler_angles({0, 0, 70}); }
    void on_target(engine::Collider2D& pimple) override;
    void on_tap() override;

  private:
    bool finishing = false;
};

// The plier grips the screw and turns it out: the grip is the first turn, each tap one more.
class PlierScript : public TapTool {
  public:
    engine::Vector3 FinalPos2{1.6f, 52, 0};
    std::vector<engine::Sprite> screwSprite;
    engine::Ref<engine::Image> plier;
    // Turns done.
    int count = 0;
    engine::Ref<engine::GameObject> tray;
    engine::Ref<PlayITween> cameraShake;

    PlierScript();
    // A tap; the scene passes the screw's collider, which the grip already knows.
    void OnClick(engine::Collider2D* coll);
    engine::Sequence ScrewAnim(engine::Ref<engine::Collider2D> coll);
    engine::Sequence FinishTool(engine::Ref<engine::Collider2D> other);

    static void register_type();

  protected:
    void on_target(engine::Collider2D& screw) override;
    void on_tap() override;

  private:
    engine::Ref<engine::Collider2D> screw;
    bool finishing = false;
};

// The dish beside the foot takes what the tweezer carries; the third object sends the tweezer home and on.
class PlateCollision : public Dish {
  public:
    engine::Ref<TweezerScript> _TweezerScript;
    int count = 0;
    engine::Ref<ToolControllerScript> toolController;
    engine::Ref<engine::GameObject> tweezer;
    engine::Ref<engine::GameObject> plier;
    std::vector<engine::Vector3> dirtPositions;
    engine::Vector3 FinalPos{0, 0, 0};

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence TweezerPosition();

    static void register_type();
};

}  // namespace FootSurgery_Module
