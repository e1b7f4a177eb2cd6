#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenScale.h"
#include "heart/checkup/StationTool.h"
#include "kit/LevelCompletePopup.h"
#include "kit/PlayITween.h"

namespace heart {

// The angioplasty: the catheter goes into the arm, the child pumps the balloon until the stent is open, the
// catheter comes out. It also opens the check-up scene's level-complete popup, with the next level's key
// (levels 1 to 3) and the doctor's skill. The catheter hangs 70 pixels right of and 150 above the finger.
class ANG_rod : public StationTool {
  public:
    engine::Ref<engine::GameObject> _bicepInjectionPoint;
    engine::Ref<PlayITween> _injectionLagaDo;
    engine::Ref<engine::GameObject> rodPopup;
    engine::Ref<engine::GameObject> rod;
    engine::Ref<engine::GameObject> jaali;
    engine::Ref<engine::GameObject> baloon;
    engine::Ref<engine::GameObject> charbi1;
    engine::Ref<engine::GameObject> charbi2;
    engine::Ref<engine::GameObject> pumpObj;
    engine::Ref<engine::GameObject> pumpCover;
    engine::Ref<engine::GameObject> pump;
    engine::Ref<engine::GameObject> okButton;
    engine::Ref<engine::GameObject> bloodParticle;
    engine::Ref<engine::GameObject> TransParentLayer;
    engine::Ref<kit::LevelCompletePopup> _levelComplete;
    engine::Ref<engine::GameObject> rod_collider;

    ANG_rod();
    // Its parts are found when the scene starts, not when it is created.
    void Awake() override {}
    void Start() override;
    void BeginDrag() override;
    void EndDrag() override;
    void ShowStuntPopUp();
    engine::Sequence EnablePopup();
    void StrechGandagi();
    engine::Sequence PumpScaleDown();
    void CompressGandagi();
    void MoveBackRod();
    engine::Sequence MoveBackPopup();

    void ShowLevelCompletePopup();
    void AssigneDrSkill();
    void levelCompleted();
    void ShowAd();
    void ShowRewardVedio();
    void RewardedVideoComplete();

    static void register_type();

  protected:
    int hintNumber() const override { return 5; }
    void on_target(engine::Collider2D& other) override;
};

}  // namespace heart
