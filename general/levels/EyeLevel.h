#pragma once

#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "general/RubStep.h"
#include "general/frame/LevelEnd.h"

// The general hospital's eye level: the tissue dries the tears, the tweezer lays three pieces on the side
// tray, the laser burns four pimples away, the cotton wipes the red ring and three drops end it.
namespace GeneralHospital_Module {

class TissueCollisionEye : public RubStep {
  public:
    TissueCollisionEye() : RubStep("TissueCollisionEye") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

class CottonEyeCollision : public RubStep {
  public:
    CottonEyeCollision() : RubStep("CottonEyeCollision") {}

  protected:
    void on_complete(engine::Collider2D& touched) override;
};

// On each pimple: while the laser is over it, it fades a little every frame until it is gone.
class LaserCollision : public Step {
  public:
    engine::Ref<engine::GameObject> laser;
    engine::Sprite laser1, laser2;
    engine::Ref<engine::GameObject> pimple;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Update() override;
    void LaserEnableDisable();
    bool entered() const { return isEnter; }

  private:
    void laser_sprite(const engine::Sprite& sprite);
    bool* my_flag();
    bool isEnter = false;
};

class DropperCollision : public LastStep {
  public:
    engine::Ref<engine::GameObject> drop;
    engine::Ref<engine::GameObject> hintOnDropper;
    engine::Ref<engine::GameObject> eye;
    engine::Sprite squeezeDropper, openDropper;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void PointerDown();
    engine::Sequence hintActive();
    engine::Sequence DropAnim();
    engine::Sequence DropEnableFalse();
    int drops_left() const { return dropCount; }

  private:
    bool isDropFall = false;
    int dropCount = 3;
};

void register_eye_level();

}  // namespace GeneralHospital_Module
