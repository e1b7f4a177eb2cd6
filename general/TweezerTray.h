#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "general/Step.h"

namespace GeneralHospital_Module {

// The tweezer that picks one piece at a time and the side tray it lays each piece on, one design for the
// eye, arm and finger levels; a row says how each level's pair differs.
struct TweezerRow {
    const char* tweezer;  // the tweezer's object name, as the side tray knows it
    std::vector<std::string> pieces;
    bool numberedFromOne;  // the eye holds piece 1..3 in dirtNo; the others index 0.. in nailNo
    bool trayEveryPick;    // the eye's side tray comes for each piece and goes with it
    bool ouchAware;        // the girl says ouch when she is the patient
    bool burstOnPick;      // the eye bursts under `dirt` on each pick
    bool clearsHeld;       // the arm's side tray forgets the piece (nailNo -1) when it takes it
    bool countsAtTray;     // the arm counts the pieces at the side tray, the others on the tweezer
    int count;             // pieces to lay down
    float endBurstDelay;
    engine::Vector3 endBurstAt;

    static const TweezerRow& of(const std::string& tweezerName);
};

class TweezerPick : public Step {
  public:
    // The tweezer's picture while it holds each piece (the eye), or one closed picture.
    std::vector<engine::Sprite> heldSprites;
    engine::Ref<engine::TweenPosition> sideTray;
    // Markers on the pieces, switched off as each is picked (arm, finger).
    std::vector<engine::Ref<engine::Image>> pointers;
    engine::Ref<engine::GameObject> dirt;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    int count() const { return count_; }

  protected:
    explicit TweezerPick(const char* tweezerName);
    const TweezerRow& row_;

  private:
    int count_;
    bool trayCome_ = false;
};

class SideTray : public Step {
  public:
    // The pieces lying on the side tray, hidden until laid down.
    std::vector<engine::Ref<engine::GameObject>> laid;
    engine::Sprite openTweezer;
    engine::Ref<TweezerPick> tweezer;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence EndBurst();

  protected:
    explicit SideTray(const char* tweezerName);
    const TweezerRow& row_;

  private:
    int count_;
    bool done_ = false;
};

// The variants, by the names the scenes use.
class TweezerCollision : public TweezerPick {
  public:
    TweezerCollision() : TweezerPick("Tweezer") {}
};
class SideTrayCollision : public SideTray {
  public:
    SideTrayCollision() : SideTray("Tweezer") {}
};
class ArmTweezerCollsion : public TweezerPick {
  public:
    ArmTweezerCollsion() : TweezerPick("ArmTweezer") {}
};
class ArmSideTrayCollision : public SideTray {
  public:
    ArmSideTrayCollision() : SideTray("ArmTweezer") {}
};
class FingerTweezerCollision : public TweezerPick {
  public:
    FingerTweezerCollision() : TweezerPick("FingerTweezer") {}
};
class FingerSideTrayCollision : public SideTray {
  public:
    FingerSideTrayCollision() : SideTray("FingerTweezer") {}
};

void register_tweezers();

}  // namespace GeneralHospital_Module
