#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "heart/frame/SoundController.h"

namespace heart {

// The heart-repair targets: each has a hint and (all but the wall) a "done" particle effect, and reacts to
// the tools' messages. Only the fat piece works on its own; the tools count their targets.
class HER_Target : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::BoxCollider2D> _boxCollider2D;

    void Start() override;
    void EnableParticle();

    static void register_type();

  protected:
    HER_Target() = default;

    engine::Ref<SoundController> _sc;
};

class HER_PipeWall : public HER_Target {
  public:
    void DisableHint() { hint->set_active(false); }
    static void register_type();
};

// Fades a hundredth a physics step while the laser stays on it; at the 91st step it is done (still faintly
// there) and tells the laser.
class HER_Fat : public HER_Target {
  public:
    engine::Ref<engine::Image> imgOfFat;

    void OnTriggerStay2D(engine::Collider2D& other) override;
    static void register_type();

  private:
    float a = 1;
    bool isDone = false;
};

class HER_InjectionInjury : public HER_Target {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    static void register_type();
};

class HER_TubeInjury : public HER_Target {
  public:
    engine::Ref<engine::Image> imgOfThis;
    engine::Ref<engine::Image> imgOfPaste;

    void EnablePaste();
    static void register_type();
};

class HER_SprayDirt : public HER_Target {
  public:
    engine::Ref<engine::Image> imgOfThis;

    void HintRemoved();
    void ImageFadeOut();
    static void register_type();
};

class HER_ShockCollider : public HER_Target {
  public:
    void DisableHint();
    static void register_type();
};

}  // namespace heart
