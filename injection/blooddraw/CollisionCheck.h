#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"

namespace Injection_Module {

class SoundEffectPlay;

// A target of a blood-draw scene: the place where a tool has to be brought. A contact whose names form one of
// the scene's pairs (this object's own name, the touching collider's name) is one treatment step; the step
// spends the target, snaps the tool into place and its timed sequence releases the next tool and target, or
// switches to the next scene.
class CollisionCheck : public engine::Behaviour {
  public:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Sequence MoveBack(engine::GameObject* obj);
    engine::Sequence NextToolAnimate(engine::GameObject* obj);
    engine::Sequence ButtonViberation(engine::GameObject* obj);
    engine::Sequence SthethAnimation(engine::GameObject* obj);
    engine::Sequence scaleTemperatureBar(engine::GameObject* obj);
    engine::Sequence SyrengeAnimFinish();
    engine::Sequence BloodBottleAnimation(engine::GameObject* obj);
    engine::Sequence bottleMoveToBag(engine::GameObject* obj);
    engine::Sequence InjectionAnimationDestroy(engine::GameObject* obj);
    engine::Sequence InjectionAnimationDestroy2(engine::GameObject* obj);
    engine::Sequence CallBloodTestingScene();

    void bpTextAnimation();
    void SthehAnimRepeat();
    void HeartAnim();

    int bpValue() const { return BpValue; }

    static void register_type();

  private:
    // The shared parts of a step.
    void play(int effect, float delay = 0);
    void accept(int effect, std::string_view tray);
    void startOn(std::string_view sequence, engine::GameObject* obj);

    void beltPlaced(engine::GameObject& copy);
    void cottonRub(engine::GameObject& copy);
    void syringeIn(engine::GameObject& copy);
    void bottleOn(engine::GameObject& copy);
    void bottleIntoBag(engine::GameObject& bottle);
    void oxygenMask(engine::GameObject& copy);
    void bloodPressure(engine::GameObject& copy);
    void thermometer(engine::GameObject& copy);
    void stethoscope(engine::GameObject& copy);
    void dock(engine::GameObject& needle, bool scene4);
    void syringeAt(engine::GameObject& needle, const engine::Vector2& at, const engine::Vector2& hintFrom,
                   const engine::Vector2& hintTo);
    void glassIntoMachine();

    engine::Ref<SoundEffectPlay> MSState;
    int BpValue = 0;
    bool sthethAnim1 = false;
    bool sthethAnim2 = false;
};

}  // namespace Injection_Module
