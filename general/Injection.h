#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "general/Step.h"

// The syringe: the needle goes into a pimple, then every drag event on the plunger draws a little pus until
// the barrel is full, and the syringe comes out, empties and goes back to the tray for the next pimple.
namespace GeneralHospital_Module {

// The arm's insertion: five pimples.
class InjectionCollision : public Step {
  public:
    std::vector<engine::Ref<engine::Image>> hints;  // hint1..hint5
    engine::Ref<engine::Image> hintToClick;
    bool isPhora[5] = {false, false, false, false, false};
    bool isClicked = false;
    int phoraCount = 5;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence HintDisable();
};

// The ear's insertion: two pimples, counted in the driver's earPhoraCount.
class EarInjectionCollision : public Step {
  public:
    bool pimple1 = false, pimple2 = false;
    std::vector<engine::Ref<engine::Image>> water;  // water1..water3
    engine::Ref<engine::Image> hint1, hint2;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The lip's insertion: three boils, any order.
class LipInjectionCollision : public Step {
  public:
    std::vector<engine::Ref<engine::GameObject>> hintsOnPhoray;
    bool isPhora1 = false, isPhora2 = false, isPhora3 = false;
    int phoraCount = 3;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The draw-back, one design for the three levels: the levels differ in which pimple is being drawn, where the
// syringe waits beside it, where the plunger goes back to and what follows the last pimple.
class PlungerDraw : public Step {
  public:
    engine::Ref<engine::Image> dirt;                // the pus in the barrel; its vertical scale is the fill
    engine::Ref<engine::GameObject> injectionBack;  // the plunger
    std::vector<engine::Ref<engine::Image>> phoras;
    engine::Ref<engine::Image> hintToClick;
    engine::Ref<engine::GameObject> injection;  // the syringe
    engine::Ref<engine::GameObject> phora;      // where the last burst plays
    engine::Vector3 ItemPos;

    void Awake() override;
    void BeginDrag();

  protected:
    struct Pimple {
        int index = -1;  // into phoras; -1: none is being drawn
        engine::Vector3 side;
    };
    // One drag event's draw on `pimple`; true when the barrel is full and the reset has started.
    bool draw(const Pimple& pimple, float plungerBack, bool earEnd);
    engine::Sequence Reset(engine::Vector3 side, int pimple, float plungerBack, bool earEnd);
    virtual void cleared(int pimple, bool ear) = 0;
    virtual bool last(bool earEnd) const = 0;
    virtual void after_last(bool earEnd) = 0;

    bool armed() const { return static_cast<bool>(imageToMove_); }
    engine::Ref<engine::GameObject> imageToMove_;
};

class InjectionBackDrag : public PlungerDraw {
  public:
    void Awake() override;
    // The arm's plunger.
    void Drag();
    // The ear's plunger.
    void DragEarInjection();

  protected:
    void cleared(int pimple, bool ear) override;
    bool last(bool earEnd) const override;
    void after_last(bool earEnd) override;

  private:
    engine::Ref<InjectionCollision> _InjectionCollision;
    engine::Ref<EarInjectionCollision> _EarInjectionCollision;
};

class LipInjectionBackDrag : public PlungerDraw {
  public:
    std::vector<engine::Ref<engine::GameObject>> hintsOnPhoray;

    void Awake() override;
    void InjBackDrag();
    engine::Sequence ActiveHints();

  protected:
    void cleared(int pimple, bool ear) override;
    bool last(bool earEnd) const override;
    void after_last(bool earEnd) override;

  private:
    engine::Ref<LipInjectionCollision> _LipInjectionCollision;
};

void register_injection();

}  // namespace GeneralHospital_Module
