#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "general/frame/LevelEnd.h"

// The bandage that ends the head, arm, finger and knee levels, one design: the tool is laid on the wound
// (head) or vanishes into the bandage that grows on the cut, the tray leaves and the level's popup follows; a
// row holds a level's numbers.
namespace GeneralHospital_Module {

struct BandageRow {
    const char* member;
    const char* target;
    bool toolStays;  // the head's bandage is itself laid on the wound
    engine::Vector3 grownScale;
    bool toolMoves;  // the arm's tool slides to (-10, 3, 0) as it vanishes
    float burstDelay;
    float popupWait;  // the completion sequence's first wait: the knee's popup comes at once
    int trayHint;
    bool trayLast;  // the knee sends the tray away after the popup has started
    const char* unlocks;

    static const BandageRow& of(const std::string& member);
};

class BandageStep : public LastStep {
  public:
    // The bandage lying on the cut, grown from nothing.
    engine::Ref<engine::GameObject> bandage;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence ParticleActive(engine::Ref<engine::GameObject> cut);

  protected:
    explicit BandageStep(const char* member) : row_(BandageRow::of(member)) {}
    const BandageRow& row_;

  private:
    bool done_ = false;
};

class BandageCollision : public BandageStep {
  public:
    BandageCollision() : BandageStep("BandageCollision") {}
};
class armBandageCollision : public BandageStep {
  public:
    armBandageCollision() : BandageStep("armBandageCollision") {}
};
class FingerBandageCollision : public BandageStep {
  public:
    FingerBandageCollision() : BandageStep("FingerBandageCollision") {}
};
class KneeBandageCollsion : public BandageStep {
  public:
    KneeBandageCollsion() : BandageStep("KneeBandageCollsion") {}
};

void register_bandages();

}  // namespace GeneralHospital_Module
