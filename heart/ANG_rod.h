#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/Fade.h"
#include "heart/SP_Manager.h"
#include "heart/SoundController.h"
#include "kit/PlayITween.h"

// The angioplasty: the catheter goes into the arm, the child pumps the balloon until the stent is open, the
// catheter comes out. Also the level-complete popup of the check-up scene: coins, skill bars, the next
// level's key, a rewarded video and the Done and Home exits.
class ANG_rod : public engine::Behaviour {
  public:
    engine::Vector3 returnPosition;
    engine::Ref<engine::Image> tray_img;
    engine::Ref<engine::GameObject> moving_tool;
    engine::Ref<engine::GameObject> bottom_tray;
    engine::Ref<engine::GameObject> HintObject;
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
    bool canMove = false;
    engine::Ref<engine::GameObject> rod_collider;
    engine::Ref<SP_Manager> _manager;
    engine::Ref<SoundController> _sc;
    engine::Ref<Fade> _Fade;

    void Start() override;
    void BeginDrag();
    void Drag();
    void EndDrag();
    void ChangeImages();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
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

  private:
    bool dragAllowed() const { return !game_object().compare_tag("Untagged"); }
    void setPulse(bool on);
};
