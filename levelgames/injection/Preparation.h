#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "levelgames/injection/Bars.h"
#include "levelgames/injection/Mechanism.h"

namespace Injection {

// Rubs the vein clean: every entry of the swab into the tagged area is one rub.
class AlcholeSwapMachanism : public Mechanism {
  public:
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<engine::GameObject> _DragHint;
    bool _Zoom = false;
    bool onetime = true;
    float z = 0;
    static void register_type();

  protected:
    void on_first_activation() override;
    void on_contact(engine::Collider2D& target) override;

  private:
    void Rubbing();
    void Completed();
};

// Taps on the skin until the vein shows.
class TapTap : public Mechanism {
  public:
    engine::Ref<engine::SpriteRenderer> _Vain;
    engine::Ref<AssigneTag> _Vaintag;
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<engine::ParticleSystem> _TapParticle;
    bool onetime = true;

    void SKinTap();
    static void register_type();

  protected:
    void on_first_activation() override;

  private:
    void Completed();
};

// The tablet: it grows in, and dropped on the mouth it is swallowed.
class TableMechanism : public Mechanism {
  public:
    engine::Ref<engine::GameObject> _tablet;
    engine::Ref<engine::SpriteRenderer> _TabletHint;
    engine::Ref<engine::GameObject> _DrageHint;
    static void register_type();

  protected:
    void on_first_activation() override;
    void on_contact(engine::Collider2D& target) override;

  private:
    engine::Sequence Work();
    void WorkComplete();
};

class TabletBottle : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> TapHint;
    engine::Ref<engine::Animator> _BottleAnimator;

    void Start() override;
    void TapOnBottle();
    static void register_type();
};

// A clip step: it carries a tag, a tool and a focus flag but does nothing with them, so it never completes.
class ClipMechanism : public Mechanism {
  public:
    bool Focuse = false;
    static void register_type();
};

}  // namespace Injection
