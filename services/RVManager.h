#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/AdNetwork2.h"
#include "platform/AdTypes.h"

namespace services {

// Loads and shows rewarded videos on the network that the facade's areRewardedAdmob chooses.
class RVManager : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<RVManager> _instance;
    };
    inline static engine::Ref<RVManager>& _instance = kit::RunState::of<RunValues>()._instance;
    static engine::Ref<RVManager> Instance();

    // How long after its video closed a reward still pays that video (real seconds).
    static constexpr float kLateRewardSeconds = 2;

    std::function<void()> rewardedVideoAdCallbackAction;
    bool rewardedVideoAdisCompleted = false;
    bool rewardedVideoAdClosed = false;
    int retryAttempt = 0;
    float retryDelay = 0;
    platform::AdNetwork2::AdId rewardedVideoAd = 0;

    void showRewardedVideoAds(std::function<void()> rewardedAdCompleted,
                              std::function<void()> rewardedFailedCallback);
    bool isRewardedVideoAdAvailable();
    void loadRewardedVideoAds();
    void loadAdmobRewardedAds();
    void log(const std::string& text);

    void OnRewardedAdLoadedEvent(const platform::AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const platform::AdError& error);
    void OnRewardedAdDisplayedEvent(const platform::AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const platform::AdInfo& adInfo);
    void OnRewardedAdFailedToDisplayEvent(const platform::AdInfo& adInfo, const platform::AdError& error);
    void OnRewardedAdReceivedRewardEvent(const platform::AdInfo& adInfo, const platform::Reward& reward);
    void OnAdRevenuePaidEvent(const platform::AdInfo& adInfo);
    void onAdClickedEvent(const platform::AdInfo& adInfo);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void onRewardEarned();
    // The decision at a close: pay the earned reward, or wait a moment for one that is still on its way.
    void decideAtClose();
    void payReward();
    void registerAdmobHandlers(platform::AdNetwork2::AdId ad);
    // Unscaled time until which a late reward pays the video that just closed; negative when none is awaited.
    float lateRewardUntil_ = -1;
};

}  // namespace services
