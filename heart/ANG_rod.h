#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/Fade.h"
#include "heart/StationTool.h"
#include "kit/PlayITween.h"

// The angioplasty: the catheter goes into the arm, the child pumps the balloon until the stent is open, the
// catheter comes out. Also the level-complete popup of the check-up scene: coins, skill bars, the next
// level's key, a rewarded video and the Done and Home exits. The catheter hangs 70 pixels right of and 150
// above the finger.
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
    engine::Ref<engine::GameObject> _transparentBackLayer;
    engine::Ref<engine::GameObject> _completePopUp;
    engine::Ref<engine::Text> _coinText;
    engine::Ref<engine::GameObject> _coins_particals;
    int temp_number = 0;
    engine::Ref<engine::Slider> _skillsSlider;
    engine::Ref<engine::Slider> _dedicationSlider;
    int _skillLevel = 0;
    int dedicaitonlevel = 0;
    engine::Ref<engine::TweenScale> _buttonTween;
    engine::Ref<engine::TweenScale> _buttonTween2;
    engine::Ref<engine::GameObject> Loading;
    bool _gohome = false;
    engine::Ref<engine::GameObject> rod_collider;
    engine::Ref<Fade> _Fade;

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
    engine::Sequence TextCounter();
    engine::Sequence ShowSKillAnimation(int skills);
    void UnlockLevel();
    void DoneClick(bool GoHome);
    void levelCompleted();
    engine::Sequence ChangeScene();
    void ShowAd();
    void ShowRewardVedio();
    void RewardedVideoComplete();
    void Give_VedioReward();
    engine::Sequence Vedio_Reward();

    static void register_type();

  protected:
    int hintNumber() const override { return 5; }
    void on_target(engine::Collider2D& other) override;
};
