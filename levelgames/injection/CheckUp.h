/*
 * Declares the check-up's three measuring tools and the base they share. A tool reacts through the
 * hooks it overrides from Mechanism, on_first_activation and on_contact, and keeps its timed steps
 * in private sequences. The public references are filled in from outside through the names given
 * in register_type.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenPosition.h"
#include "levelgames/ITweenPlay.h"
#include "levelgames/injection/Mechanism.h"

namespace Injection {

// The check-up's measuring tools: each ends by opening the report card for its measurement, whose OK goes on.
class CheckUpMechanism : public Mechanism {
  public:
    engine::Ref<engine::GameObject> _DragHint;
    static void register_type();

  protected:
    // Protected, so the class serves only as a base for the tools below.
    CheckUpMechanism() = default;
    void hide_drag_hint();
};

class StethoscopeMachanism : public CheckUpMechanism {
  public:
    engine::Ref<ToolMovement> _toolMovement;
    // Its duration also sets how long the step lingers after the report opens.
    engine::Ref<engine::TweenPosition> _Monitor;
    engine::Ref<engine::TweenPosition> _Line;
    engine::Ref<engine::GameObject> _LineRender;
    static void register_type();

  protected:
    void on_first_activation() override;
    void on_contact(engine::Collider2D& target) override;

  private:
    engine::Sequence Work();
};

class ThermometerMechanism : public CheckUpMechanism {
  public:
    engine::Ref<ITweenPlay> _Liquid;
    engine::Ref<engine::SpriteRenderer> _ToolSprite;
    // Replaces the tool's sprite 0.7 s after contact.
    engine::Sprite _ClipedSprite;
    engine::Ref<engine::GameObject> _BoilingParticle;
    static void register_type();

  protected:
    void on_first_activation() override;
    void on_contact(engine::Collider2D& target) override;

  private:
    engine::Sequence Work();
};

class BpMechanism : public CheckUpMechanism {
  public:
    engine::Ref<engine::GameObject> _AttachedBp;
    engine::Ref<ITweenPlay> _AttachedBpTween;
    engine::Ref<engine::SpriteRenderer> _MovingPump;
    engine::Ref<engine::SpriteRenderer> _Pump;
    engine::Sprite _PumpPressed, _PumpUnpressed;
    engine::Ref<ITweenPlay> _PumpTween, _Needle, _PadTween;
    // False while a squeeze plays, and left false after the last one.
    bool canPress = true;
    // At the default of 0, the first squeeze already finishes the measurement.
    int totalNUmberOfPress = 0;
    int _numberOfPressed = 0;

    // One squeeze of the bulb.
    void Press();
    static void register_type();

  protected:
    void on_contact(engine::Collider2D& target) override;

  private:
    engine::Sequence Work();
    engine::Sequence squeeze();
    // Started by the last squeeze, not by contact.
    engine::Sequence Complete();
    void WorkComplete();
};

}  // namespace Injection
