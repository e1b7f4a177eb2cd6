#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "general/Step.h"

// The antiseptic bottle, one design for the arm, finger and shoulder levels: it tips over its target, pours
// until the liquid shows on it, and goes back to the tray; a row holds a level's numbers.
namespace GeneralHospital_Module {

struct BottleRow {
    const char* member;
    const char* target;  // an object name, or a tag with byTag
    bool byTag;
    int hint;
    bool findsLiquidByName;  // the shoulder looks its liquid up as "LiquidOnCut"
    float hideAtStart;       // the liquid fades out over this when the bottle first runs
    bool unscaledStart;
    bool cutBoxOff;  // the cut's collider is off while the bottle pours; else the bottle's own goes off
    engine::Vector3 pourAt;
    float moveTime;
    float angle;     // the bottle's tilt while it pours
    float turnTime;  // 0: tilted at once, locally; else turned to that world angle
    enum class Liquid { Stays, UnderCut, UnderCutAt };
    Liquid liquid;
    engine::Vector3 liquidAt;
    float firstWait;  // before the pour sound
    float showDelay;  // after the pour sound, before the liquid shows
    float showTime;
    float holdTime;  // the liquid shows, before the bottle leaves
    float hideTime;  // 0: the liquid stays
    engine::Vector3 rest;
    float restTime;
    float burstDelay;    // after the bottle leaves
    bool burstUnderCut;  // else where the scene put the particle
    bool reopensCut;     // the arm's cut takes the bandage next; the finger's driver call reopens it itself

    static const BottleRow& of(const std::string& member);
};

class BottleStep : public Step {
  public:
    // The cap beside the bottle while it is open, or the cap lying on the tray.
    engine::Ref<engine::GameObject> cap;
    engine::Ref<engine::ParticleSystem> antisepticLiquid;
    engine::Ref<engine::Image> ointmentOnCut;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence OintmentAppear(engine::Ref<engine::GameObject> cut);
    bool poured() const { return done_; }

  protected:
    explicit BottleStep(const char* member) : row_(BottleRow::of(member)) {}
    virtual void after_pour(engine::GameObject& cut) = 0;
    const BottleRow& row_;

  private:
    bool done_ = false;
};

class ArmAntisepticCollision : public BottleStep {
  public:
    ArmAntisepticCollision() : BottleStep("ArmAntisepticCollision") {}

  protected:
    void after_pour(engine::GameObject&) override { manager().ActiveArmBandage(); }
};
class AntisepticCollision : public BottleStep {
  public:
    AntisepticCollision() : BottleStep("AntisepticCollision") {}

  protected:
    void after_pour(engine::GameObject& cut) override;
};
class ShoulderAntisepticCollision : public BottleStep {
  public:
    ShoulderAntisepticCollision() : BottleStep("ShoulderAntisepticCollision") {}

  protected:
    void after_pour(engine::GameObject&) override { manager().ActiveShoulderTissue1(); }
};

void register_bottles();

}  // namespace GeneralHospital_Module
