#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/RunState.h"

namespace frame {

// The hub's vaccination-center panel: timer, progress bar, lock, first-time popup and the rewarded unlock.
class VaccinationCenterAssigner : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> _VaccinationCenter;
    engine::Ref<engine::GameObject> _LockObjects;
    engine::Ref<engine::Text> _TimerText;
    engine::Ref<engine::Image> _Bar;
    engine::Ref<engine::GameObject> Offer;
    engine::Ref<engine::TweenPosition> _ContentTween;
    engine::Ref<engine::GameObject> _StartingPopUp;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool _Offershowen = false;
    };
    // The first-time event popup has been shown in this run.
    inline static bool& _Offershowen = kit::RunState::of<RunValues>()._Offershowen;
    engine::Ref<engine::GameObject> _UnlockEffect;
    engine::Ref<engine::GameObject> _UnlockedAmblunce;
    engine::Ref<engine::GameObject> _FirsttimePopUp;

    void ShowNewEventPopUP();
    void VacciationOpened();
    void WatchRewardVedioToUnlock();
    void RewardedVideoComplete();
    void EventInformerCross();
    engine::Sequence _EventInfromer();

    void Start() override;
    void Update() override;

    static void register_type();

  private:
    void showTime();
};

}  // namespace frame
