#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenRotation.h"
#include "kit/DragTool.h"

namespace dentist {

class BowlCollider;
class TeethBrushTool;

// The toothpaste panel's ingredient bar: the honey and two vegetables drawn from the shelf (never the first
// shelf object), shown on the bar as it slides in.
class Bar_Script : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> honey_stick;
    engine::Ref<engine::GameObject> honey_bar;
    engine::Ref<engine::GameObject> honey_bowl;

    void Start() override;
    engine::Sequence BarSlider();

    static void register_type();

  private:
    std::vector<engine::Ref<engine::GameObject>> Shelf_Objects;
    engine::Ref<engine::GameObject> object1, object2, object3;
    void take_for_bar(engine::GameObject& item, float x);
};

// A shelf ingredient the child drags into the bowl; the honey shelf hands out its honey stick instead.
// Dropped anywhere but in the bowl it jumps home; once the bowl has it, it no longer drags.
class MoveObjects_Script : public kit::DragTool {
  public:
    engine::Vector3 returnPosition;
    engine::Ref<engine::GameObject> bowl;

    MoveObjects_Script();
    void Start() override;
    void Drag() override;

    static void register_type();

  protected:
    bool may_pick_up() const override { return !animating(); }
    bool may_follow() const override { return !taken() && !animating(); }
    bool may_let_go() const override { return !taken(); }
    void on_pick_up() override;
    void on_let_go() override;

  private:
    bool honey() const { return name() == "Honey_Shelf"; }
    bool taken() const { return compare_tag("Untagged"); }
    bool animating() const;
    engine::Ref<BowlCollider> _BC;
    engine::Ref<engine::GameObject> honey_stick;
};

// The paste bowl: each ingredient drops in with its sound, leaves its picture in the bowl, dims its icon on
// the bar, wiggles and goes back to its shelf; two seconds after the third picture the mixing stick is freed.
class BowlCollider : public engine::Behaviour {
  public:
    bool animation_on = false;
    engine::Ref<engine::GameObject> bar;
    engine::Ref<engine::GameObject> Honey_Shelf;
    engine::Ref<engine::GameObject> newParent;
    engine::Ref<engine::GameObject> bowlStickGO;
    int i = 0;
    int in_bowl = 0;
    int vegetable = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void CanMoveStick();
    engine::Sequence StopParticles(engine::Ref<engine::GameObject> other);

    static void register_type();

  private:
    void SetBowlImage(engine::GameObject& ingredient);
    void FadeBarObject(const engine::GameObject& image);
    void ObjectRotator(engine::GameObject& ingredient);
    void FadeOutBowlObject(engine::GameObject& picture);
    engine::Ref<engine::GameObject> Shelf;
    engine::Vector3 returnPosition;
    engine::Ref<engine::ParticleSystem> ObjectParticles;
    engine::Ref<engine::TweenRotation> tween;
};

// The mixing stick: freed by the bowl, a tap mixes the paste for 8 s, puts the stick aside, makes the brush
// pulse and sends the panel away.
class BowlStick : public engine::Behaviour {
  public:
    bool canMove = true;
    engine::Ref<engine::GameObject> pasteGO;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> toothPastePanel;
    engine::Ref<engine::GameObject> teethBrushGO;

    void Start() override;
    void EnableStick();
    void ObjectPointerDown();
    engine::Sequence BowlStickE();

    static void register_type();
};

}  // namespace dentist
